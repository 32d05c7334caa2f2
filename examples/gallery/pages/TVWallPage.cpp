#include "EventLog.h"
#include "GalleryRegistry.h"
#include "TVWallLayoutFile.h"

#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"

#include <QActionGroup>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QSplitter>
#include <QTableWidget>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

using UICommonMdl::FyTVWallOperateWnd;

namespace {

constexpr int WallRows = 4;
constexpr int WallCols = 4;
constexpr int EditingMode = 0;
constexpr int LiveMode = 1;
constexpr double GridSize = 8192.0;

struct WallScreen
{
    const char *pszName;
    double dLeft, dTop, dRight, dBottom; // in monitors of the 4 x 4 wall
};

// The client's wall: a 2 x 2 lobby screen, a 1 x 2 entrance screen and single monitors.
const WallScreen WallScreens[] = {
    { "Lobby", 0, 0, 2, 2 },        { "Entrance", 2, 0, 4, 1 },    { "Car park A", 2, 1, 3, 2 },
    { "Car park B", 3, 1, 4, 2 },   { "Loading bay", 0, 2, 1, 3 }, { "Stairs north", 1, 2, 2, 3 },
    { "Stairs south", 2, 2, 3, 3 }, { "Server room", 3, 2, 4, 3 }, { "Gate 1", 0, 3, 1, 4 },
    { "Gate 2", 1, 3, 2, 4 },       { "Gate 3", 2, 3, 3, 4 },      { "Roof", 3, 3, 4, 4 },
};

FyGUI::StructScaleRect wallRect(const WallScreen &screen)
{
    return FyGUI::StructScaleRect { screen.dLeft / WallCols, screen.dTop / WallRows,
                                    screen.dRight / WallCols, screen.dBottom / WallRows, true };
}

FyGUI::StructScaleRect fromGrid(const MorrowLogic::tagVideoWallWindow &window)
{
    return FyGUI::StructScaleRect { window.iLeft / GridSize, window.iTop / GridSize,
                                    window.iRight / GridSize, window.iBottom / GridSize, true };
}

MorrowLogic::tagVideoWallSource cameraSource(int iCamera, const QString &strPlace)
{
    MorrowLogic::tagVideoWallSource source;
    source.bValid = true;
    source.strText1 = QStringLiteral("Camera %1 - %2").arg(iCamera).arg(strPlace).toStdString();
    source.iValue1 = iCamera;
    source.strText2 = QStringLiteral("rtsp://10.20.0.%1/main").arg(iCamera).toStdString();
    source.nValue2 = 1000 + iCamera;
    source.iValue4 = 10;
    return source;
}

FyGUI::StructOSDInfo caption(const char *pszText, const QRect &rectArea, int iSpeed)
{
    FyGUI::StructOSDInfo info;
    info.iTextRed = 255;
    info.iTextGreen = 214;
    info.iTextBlue = 64;
    info.iBackRed = 24;
    info.iBackGreen = 30;
    info.iBackBlue = 38;
    info.nLeft = rectArea.left();
    info.nTop = rectArea.top();
    info.nRight = rectArea.right();
    info.nBottom = rectArea.bottom();
    info.cMoveMode = 1;
    info.cScrollSpeed = static_cast<qint8>(iSpeed);
    info.cFontScale = 55;
    info.cAlign = 0;
    info.strText = pszText;
    info.strFontName = "simHei";
    return info;
}

QJsonObject sourceToJson(const MorrowLogic::tagVideoWallSource &source)
{
    return QJsonObject { { QStringLiteral("valid"), source.bValid },
                         { QStringLiteral("extra"), source.bExtra },
                         { QStringLiteral("text1"), QString::fromStdString(source.strText1) },
                         { QStringLiteral("value1"), source.iValue1 },
                         { QStringLiteral("text2"), QString::fromStdString(source.strText2) },
                         { QStringLiteral("text3"), QString::fromStdString(source.strText3) },
                         { QStringLiteral("value2"), QString::number(source.nValue2) },
                         { QStringLiteral("value3"), source.iValue3 },
                         { QStringLiteral("value4"), source.iValue4 } };
}

// Stands in for a video player: paints a moving test picture into the window's render target.
class PlaceholderPlayer : public QWidget
{
public:
    PlaceholderPlayer(QWidget *pTarget, const QString &strCamera)
        : QWidget(pTarget)
        , m_strCamera(strCamera)
    {
        setObjectName(QStringLiteral("galleryPlaceholderPlayer"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        pTarget->installEventFilter(this);
        setGeometry(pTarget->rect());
        auto *pTimer = new QTimer(this);
        connect(pTimer, &QTimer::timeout, this, [this] {
            m_iFrame = (m_iFrame + 1) % 240;
            update();
        });
        pTimer->start(40);
        show();
    }

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override
    {
        if (pWatched == parentWidget() && pEvent->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QLinearGradient sky(0, 0, 0, height());
        sky.setColorAt(0, QColor(38, 54, 72));
        sky.setColorAt(1, QColor(16, 20, 26));
        painter.fillRect(rect(), sky);
        // A car crossing the frame and a blinking recording mark.
        const int iX = (width() + 80) * m_iFrame / 240 - 80;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(61, 142, 216));
        painter.drawRoundedRect(QRectF(iX, height() * 0.62, 80, 26), 6, 6);
        painter.setBrush(QColor(90, 96, 104));
        painter.drawRect(QRectF(0, height() * 0.62 + 26, width(), 4));
        if ((m_iFrame / 12) % 2 == 0) {
            painter.setBrush(QColor(217, 76, 76));
            painter.drawEllipse(QPointF(14, 14), 5, 5);
        }
        painter.setPen(QColor(230, 236, 242));
        painter.drawText(
            rect().adjusted(26, 6, -6, -6), Qt::AlignLeft | Qt::AlignTop,
            QStringLiteral("%1   %2").arg(
                m_strCamera, QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))));
    }

private:
    QString m_strCamera;
    int m_iFrame = 0;
};

// What a client of the library builds: one facade, its own wall layout, answers to the
// facade's requests and the exported layout kept in step.
class TVWallClientPage : public QWidget
{
public:
    explicit TVWallClientPage(Gallery::EventLog *pLog)
        : m_pLog(pLog)
    {
        setObjectName(QStringLiteral("galleryTVWallPage"));
        setMinimumHeight(560);
        auto *pLayout = new QVBoxLayout(this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        pLayout->addWidget(BuildToolBar());

        auto *pSplitter = new QSplitter(Qt::Horizontal);
        m_pWall = new FyTVWallOperateWnd;
        m_pWall->setObjectName(QStringLiteral("galleryTVWall"));
        m_pWall->setMinimumSize(480, 300);
        pSplitter->addWidget(m_pWall);
        m_pTable = BuildTable();
        pSplitter->addWidget(m_pTable);
        pSplitter->setStretchFactor(0, 1);
        pSplitter->setStretchFactor(1, 0);
        pLayout->addWidget(pSplitter, 1);

        auto *pHint = new QLabel(
            tr("Drag on an empty screen area to open a window there. In live mode the wheel "
               "zooms the wall and the overview in the bottom-right corner pans it."));
        pHint->setWordWrap(true);
        pLayout->addWidget(pHint);

        m_pLog->Watch(m_pWall, QStringLiteral("tvWall"));
        m_pWall->installEventFilter(this);
        ConnectClient();
        Rebuild(LiveMode, InitialLayout());
    }

protected:
    // Captions are placed in the screen's pixels when they are set, so the client sets them
    // again once the wall has its new size.
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override
    {
        // The filter runs before the facade's own resize handling: place them afterwards.
        if (pWatched == m_pWall && pEvent->type() == QEvent::Resize && m_iMode == LiveMode)
            QTimer::singleShot(0, this, [this] {
                if (m_iMode == LiveMode)
                    ShowCaptions();
            });
        return QWidget::eventFilter(pWatched, pEvent);
    }

private:
    QToolBar *BuildToolBar()
    {
        auto *pBar = new QToolBar;
        pBar->setObjectName(QStringLiteral("galleryTVWallToolBar"));
        auto *pModes = new QActionGroup(pBar);
        m_pEditingAction = pBar->addAction(tr("Editing"));
        m_pLiveAction = pBar->addAction(tr("Live"));
        for (QAction *pAction : { m_pEditingAction, m_pLiveAction }) {
            pAction->setCheckable(true);
            pModes->addAction(pAction);
        }
        connect(m_pEditingAction, &QAction::triggered, this, [this] { SwitchMode(EditingMode); });
        connect(m_pLiveAction, &QAction::triggered, this, [this] { SwitchMode(LiveMode); });
        pBar->addSeparator();

        m_pSelection = new QComboBox;
        m_pSelection->setObjectName(QStringLiteral("galleryTVWallSelection"));
        m_pSelection->addItem(tr("No selection"), FyTVWallOperateWnd::NoSelection);
        m_pSelection->addItem(tr("Single selection"), FyTVWallOperateWnd::SingleSelection);
        m_pSelection->addItem(tr("Multiple selection"), FyTVWallOperateWnd::MultiSelection);
        m_pSelection->setCurrentIndex(1);
        connect(m_pSelection, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this] { m_pWall->SetWindowSelectionMode(SelectionMode()); });
        pBar->addWidget(m_pSelection);

        m_pTitlesAction = pBar->addAction(tr("Window titles"));
        m_pTitlesAction->setCheckable(true);
        m_pTitlesAction->setChecked(true);
        connect(m_pTitlesAction, &QAction::toggled, this,
                [this](bool bShow) { m_pWall->SetWindowTitleShow(bShow); });
        pBar->addSeparator();
        connect(pBar->addAction(tr("Save layout...")), &QAction::triggered, this,
                [this] { SaveLayout(); });
        connect(pBar->addAction(tr("Open layout...")), &QAction::triggered, this,
                [this] { OpenLayout(); });
        return pBar;
    }

    QTableWidget *BuildTable()
    {
        auto *pTable = new QTableWidget(0, 8);
        pTable->setObjectName(QStringLiteral("galleryTVWallScene"));
        pTable->setHorizontalHeaderLabels({ tr("Screen"), tr("Window"), tr("Z"), tr("Left"),
                                            tr("Top"), tr("Right"), tr("Bottom"), tr("Source") });
        pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
        pTable->setSelectionMode(QAbstractItemView::NoSelection);
        pTable->verticalHeader()->hide();
        pTable->horizontalHeader()->setStretchLastSection(true);
        pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        pTable->setMinimumWidth(380);
        return pTable;
    }

    void ConnectClient()
    {
        connect(m_pWall, &FyTVWallOperateWnd::SignalDrawAreaOpenWindow, this,
                [this](int iScreen, const FyGUI::StructScaleRect &struScale) {
                    const int iWindow = m_pWall->OpenWindow(iScreen, struScale, QVariant());
                    if (iWindow < 0)
                        return;
                    const int iCamera = ++m_iNextCamera;
                    const auto source
                        = cameraSource(iCamera, QString::fromLatin1(WallScreens[iScreen].pszName));
                    m_pWall->SetWindowSourceInfo(iScreen, iWindow, source, true);
                    m_pWall->SetWindowContentText(iScreen, iWindow,
                                                  QString::fromStdString(source.strText1));
                    RefreshTable();
                });
        connect(m_pWall, &FyTVWallOperateWnd::SignalWindowCloseBtnClicked, this,
                [this](int iScreen, int iWindow) {
                    m_pWall->DeleteWindow(iScreen, iWindow);
                    RefreshTable();
                });
        connect(m_pWall, &FyTVWallOperateWnd::SignalWindowVolumeBtnClicked, this,
                [this](int iScreen, int iWindow) {
                    m_pWall->SetWindowVolumeBtn(
                        iScreen, iWindow, !m_pWall->GetWindowVolumeBtnStatus(iScreen, iWindow));
                    RefreshTable();
                });
        connect(m_pWall, &FyTVWallOperateWnd::SignalScreenCloseBtnClicked, this,
                [this](int iScreen) {
                    m_pWall->DeleteAllWindows(iScreen);
                    RefreshTable();
                });
        connect(m_pWall, &FyTVWallOperateWnd::SignalWindowGeoChanged, this,
                [this] { RefreshTable(); });
    }

    FyTVWallOperateWnd::SelectionMode SelectionMode() const
    {
        return static_cast<FyTVWallOperateWnd::SelectionMode>(m_pSelection->currentData().toInt());
    }

    std::vector<MorrowLogic::tagVideoWallScene> InitialLayout()
    {
        std::vector<MorrowLogic::tagVideoWallScene> scenes(std::size(WallScreens));
        auto addWindow
            = [&](size_t iScreen, int iLeft, int iTop, int iRight, int iBottom, int iCamera) {
                  MorrowLogic::tagVideoWallWindow window;
                  window.iWindowIndex = static_cast<int>(scenes[iScreen].vecWindows.size());
                  window.iLeft = iLeft;
                  window.iTop = iTop;
                  window.iRight = iRight;
                  window.iBottom = iBottom;
                  window.struSource
                      = cameraSource(iCamera, QString::fromLatin1(WallScreens[iScreen].pszName));
                  window.bHasSource = true;
                  scenes[iScreen].vecWindows.push_back(window);
              };
        addWindow(0, 0, 0, 4096, 4096, 12);
        addWindow(0, 4096, 4096, 8192, 8192, 14);
        addWindow(1, 0, 0, 8192, 8192, 21);
        addWindow(7, 0, 0, 8192, 8192, 31);
        m_iNextCamera = 40;
        return scenes;
    }

    // A client must rebuild the wall after every mode switch: the new view starts empty.
    void Rebuild(int iMode, const std::vector<MorrowLogic::tagVideoWallScene> &scenes)
    {
        m_iMode = iMode;
        (iMode == EditingMode ? m_pEditingAction : m_pLiveAction)->setChecked(true);
        m_pWall->SetShowMode(iMode);
        m_pWall->DeleteAllScreen();
        m_pWall->SetTVWallGridCount(WallRows, WallCols);
        m_pWall->SetWindowTitleShow(m_pTitlesAction->isChecked());
        m_pWall->SetWindowSelectionMode(SelectionMode());
        for (const WallScreen &screen : WallScreens) {
            const QString strName = QString::fromLatin1(screen.pszName);
            const int iScreen = m_pWall->AddScreen(wallRect(screen), QIcon(), strName, strName);
            m_pWall->SetScreenTitle(iScreen, strName);
            m_pWall->SetScreenContentText(iScreen, QString::number(iScreen + 1));
        }
        for (size_t i = 0; i < scenes.size() && i < std::size(WallScreens); ++i) {
            const int iScreen = static_cast<int>(i);
            for (const MorrowLogic::tagVideoWallWindow &window : scenes[i].vecWindows) {
                const int iWindow = m_pWall->OpenWindow(iScreen, fromGrid(window), QVariant());
                if (iWindow < 0)
                    continue;
                if (window.bHasSource) {
                    m_pWall->SetWindowSourceInfo(iScreen, iWindow, window.struSource, true);
                    m_pWall->SetWindowContentText(
                        iScreen, iWindow, QString::fromStdString(window.struSource.strText1));
                }
                m_pWall->SetWindowVolumeBtn(iScreen, iWindow, window.bAudioOn);
                m_pWall->SetWindowZValue(iScreen, iWindow, window.iZOrder, false);
            }
        }
        if (iMode == LiveMode)
            DecorateLiveWall();
        RefreshTable();
    }

    void ShowCaptions()
    {
        std::vector<FyGUI::StructOSDInfo> captions {
            caption("Lobby north", QRect(QPoint(4300, 150), QPoint(8100, 900)), 0),
            caption("Visitor parking is full: please use level -2.   Gate 3 closed for "
                    "maintenance until 18:00.",
                    QRect(QPoint(0, 7300), QPoint(4000, 8192)), 2),
        };
        m_pWall->SetScreenOSDInfo(0, captions);
    }

    void DecorateLiveWall()
    {
        ShowCaptions();
        if (m_pWall->GetWindowCount(0) > 0) {
            if (QWidget *pTarget = m_pWall->GetWindowWidget(0, 0)) {
                m_pWall->SetWindowUpdateEnable(0, 0, true);
                new PlaceholderPlayer(
                    pTarget, QString::fromStdString(m_pWall->GetWindowSourceInfo(0, 0).strText1));
            }
        }
    }

    void SwitchMode(int iMode)
    {
        if (iMode == m_iMode)
            return;
        std::vector<MorrowLogic::tagVideoWallScene> scenes;
        m_pWall->GetLocalSceneInfo(scenes);
        Rebuild(iMode, scenes);
    }

    void RefreshTable()
    {
        std::vector<MorrowLogic::tagVideoWallScene> scenes;
        m_pWall->GetLocalSceneInfo(scenes);
        m_pTable->setRowCount(0);
        for (size_t i = 0; i < scenes.size(); ++i) {
            for (const MorrowLogic::tagVideoWallWindow &window : scenes[i].vecWindows) {
                const int iRow = m_pTable->rowCount();
                m_pTable->insertRow(iRow);
                const QStringList cells {
                    QString::fromStdString(scenes[i].strScreenData),
                    QString::number(window.iWindowIndex),
                    QString::number(window.iZOrder),
                    QString::number(window.iLeft),
                    QString::number(window.iTop),
                    QString::number(window.iRight),
                    QString::number(window.iBottom),
                    window.bHasSource ? QString::fromStdString(window.struSource.strText1)
                                      : tr("(none)"),
                };
                for (int iColumn = 0; iColumn < cells.size(); ++iColumn)
                    m_pTable->setItem(iRow, iColumn, new QTableWidgetItem(cells.at(iColumn)));
            }
        }
    }

    void SaveLayout()
    {
        const QString strFile = QFileDialog::getSaveFileName(
            this, tr("Save layout"), QStringLiteral("tvwall-layout.json"), tr("Layouts (*.json)"));
        if (strFile.isEmpty())
            return;
        std::vector<MorrowLogic::tagVideoWallScene> scenes;
        m_pWall->GetLocalSceneInfo(scenes);
        QJsonArray screens;
        for (const MorrowLogic::tagVideoWallScene &scene : scenes) {
            QJsonArray windows;
            for (const MorrowLogic::tagVideoWallWindow &window : scene.vecWindows) {
                QJsonObject object { { QStringLiteral("window"), window.iWindowIndex },
                                     { QStringLiteral("z"), window.iZOrder },
                                     { QStringLiteral("left"), window.iLeft },
                                     { QStringLiteral("top"), window.iTop },
                                     { QStringLiteral("right"), window.iRight },
                                     { QStringLiteral("bottom"), window.iBottom },
                                     { QStringLiteral("audio"), window.bAudioOn } };
                if (window.bHasSource)
                    object.insert(QStringLiteral("source"), sourceToJson(window.struSource));
                windows.append(object);
            }
            screens.append(QJsonObject {
                { QStringLiteral("data"), QString::fromStdString(scene.strScreenData) },
                { QStringLiteral("windows"), windows } });
        }
        const QJsonObject root { { QStringLiteral("rows"), WallRows },
                                 { QStringLiteral("cols"), WallCols },
                                 { QStringLiteral("screens"), screens } };
        QFile file(strFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(QJsonDocument(root).toJson()) < 0) {
            QMessageBox::warning(this, tr("Save layout"),
                                 tr("Cannot write %1: %2").arg(strFile, file.errorString()));
            return;
        }
        m_pLog->Log(QStringLiteral("tvWallPage"), tr("layout saved to %1").arg(strFile));
    }

    void OpenLayout()
    {
        const QString strFile = QFileDialog::getOpenFileName(this, tr("Open layout"), QString(),
                                                             tr("Layouts (*.json)"));
        if (strFile.isEmpty())
            return;
        std::vector<MorrowLogic::tagVideoWallScene> scenes;
        QString strError;
        if (!Gallery::ReadTVWallLayout(strFile, int(std::size(WallScreens)), scenes, strError)) {
            m_pLog->Log(QStringLiteral("tvWallPage"), tr("layout refused: %1").arg(strError));
            QMessageBox::warning(this, tr("Open layout"),
                                 tr("The layout was not opened.\n%1").arg(strError));
            return;
        }
        std::vector<MorrowLogic::tagVideoWallScene> current;
        m_pWall->GetLocalSceneInfo(current);
        size_t iWindows = 0;
        for (const MorrowLogic::tagVideoWallScene &scene : current)
            iWindows += scene.vecWindows.size();
        if (iWindows > 0
            && QMessageBox::question(
                   this, tr("Open layout"),
                   tr("Replace the %n window(s) on the wall with the layout of %1?", nullptr,
                      int(iWindows))
                       .arg(QFileInfo(strFile).fileName()),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                != QMessageBox::Yes) {
            m_pLog->Log(QStringLiteral("tvWallPage"), tr("layout of %1 not opened").arg(strFile));
            return;
        }
        Rebuild(m_iMode, scenes);
        m_pLog->Log(QStringLiteral("tvWallPage"), tr("layout read from %1").arg(strFile));
    }

    Gallery::EventLog *m_pLog = nullptr;
    FyTVWallOperateWnd *m_pWall = nullptr;
    QTableWidget *m_pTable = nullptr;
    QAction *m_pEditingAction = nullptr;
    QAction *m_pLiveAction = nullptr;
    QAction *m_pTitlesAction = nullptr;
    QComboBox *m_pSelection = nullptr;
    int m_iMode = -1;
    int m_iNextCamera = 0;
};

} // namespace

GALLERY_SECTION(makeTVWallPage, "tvwall", 10, "TV wall")
{
    return new TVWallClientPage(context.pLog);
}
