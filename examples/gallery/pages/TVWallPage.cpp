// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "EventLog.h"
#include "GalleryRegistry.h"
#include "LayoutJson.h"
#include "TVWallClientCommand.h"
#include "WallVideo.h"

#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"

#include <QActionGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoGroup>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

using UICommonMdl::FyTVWallOperateWnd;

namespace {

// Acts as a client of the TV wall: it lays out twelve screens, fills them with camera windows and
// answers the wall's signals. A layout travels as a vector of scenes, whether built here, read
// back from the wall or loaded from a file, and Rebuild() puts it on the wall for the first
// layout, a mode switch and an opened file alike. Drawing a window and closing one with its button
// go through undo commands. The page keeps no window list of its own: the table is refilled from
// the wall after changes.
constexpr int WallRows = 4;
constexpr int WallCols = 4;
constexpr int EditingMode = 0;
constexpr int LiveMode = 1;
// Scene edges run from 0 to 8192 across one screen, however many monitors it spans. The type is
// double so that dividing an integer edge by it keeps the fraction.
constexpr double GridSize = 8192.0;

// An entry's position in WallScreens serves as its screen index: scenes are indexed the same way,
// and names are looked up by the index a signal reports. Reordering the entries also moves the
// windows of InitialLayout() and the captions, which use fixed indexes.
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

// Turns monitors into fractions of the whole wall. The entrance screen, 2 to 4 across and 0 to 1
// down, becomes left 0.5, top 0, right 1, bottom 0.25.
FyGUI::StructScaleRect wallRect(const WallScreen &screen)
{
    return FyGUI::StructScaleRect { screen.dLeft / WallCols, screen.dTop / WallRows,
                                    screen.dRight / WallCols, screen.dBottom / WallRows, true };
}

// The result is relative to the window's own screen, not to the wall: edges 4096 to 8192 become
// 0.5 to 1, the second half of that screen.
FyGUI::StructScaleRect fromGrid(const MorrowLogic::tagVideoWallWindow &window)
{
    return FyGUI::StructScaleRect { window.iLeft / GridSize, window.iTop / GridSize,
                                    window.iRight / GridSize, window.iBottom / GridSize, true };
}

// Derives every field that tells cameras apart from the one number: camera 12 gets 12 in iValue1
// and 1012 in nValue2. strText1 is the text the page shows in the window and in the table's last
// column.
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
    // QRect counts its right and bottom edges as inside, so a rectangle built from two points
    // gives exactly those points back. One built from a position and a size would end one unit
    // earlier.
    info.nLeft = rectArea.left();
    info.nTop = rectArea.top();
    info.nRight = rectArea.right();
    info.nBottom = rectArea.bottom();
    info.cMoveMode = 1;
    // The field holds 8 bits, so a speed has to stay within -128 to 127.
    info.cScrollSpeed = static_cast<qint8>(iSpeed);
    info.cFontScale = 55;
    info.cAlign = 0;
    info.strText = pszText;
    info.strFontName = "simHei";
    return info;
}

// What a client of the library builds: one facade, its own wall layout, answers to the
// facade's requests and the exported layout kept in step.
class TVWallClientPage : public QWidget
{
public:
    TVWallClientPage(Gallery::EventLog *pLog, QUndoGroup *pUndoGroup)
        : m_pLog(pLog)
        , m_pUndoGroup(pUndoGroup)
    {
        setObjectName(QStringLiteral("galleryTVWallPage"));
        setMinimumHeight(560);
        auto *pLayout = new QVBoxLayout(this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        // The tool bar is built before the wall and the video exist. That works because its
        // handlers read the members when they run, and because initial states are set before their
        // signals are connected.
        pLayout->addWidget(BuildToolBar());

        auto *pSplitter = new QSplitter(Qt::Horizontal);
        m_pWall = new FyTVWallOperateWnd;
        m_pWall->setObjectName(QStringLiteral("galleryTVWall"));
        m_pWall->setMinimumSize(480, 300);
        m_pVideo = new Gallery::WallVideo(m_pWall, this);
        pSplitter->addWidget(m_pWall);
        m_pTable = BuildTable();
        pSplitter->addWidget(m_pTable);
        pSplitter->setStretchFactor(0, 1);
        pSplitter->setStretchFactor(1, 0);
        pLayout->addWidget(pSplitter, 1);

        auto *pHint = new QLabel(
            tr("Drag on an empty screen area to open a window there. In live mode the wheel "
               "zooms the wall and the overview in the bottom-right corner pans it. With the "
               "wall focused, the arrow keys move the selected windows (Shift: by 10), Ctrl and "
               "the arrows resize them, Ctrl+Tab selects the next window, Return maximises it, "
               "Delete closes it and Escape cancels a drag. Edit > Undo takes back moves, "
               "resizes and maximising, and this page's opening and closing of windows."));
        pHint->setWordWrap(true);
        pLayout->addWidget(pHint);
        auto *pVideoStatus = new QLabel(Gallery::WallVideo::Status());
        pVideoStatus->setObjectName(QStringLiteral("galleryTVWallVideoStatus"));
        pVideoStatus->setWordWrap(true);
        pLayout->addWidget(pVideoStatus);

        m_pLog->Watch(m_pWall, QStringLiteral("tvWall"));
        m_pWall->installEventFilter(this);
        // Rebuild() below uses the tool bar, the table, the video and the undo group, so
        // everything has to be in place before the first layout goes up.
        ConnectClient();
        Rebuild(LiveMode,
                qApp->property("galleryCameraPerMonitor").toBool() ? CameraPerMonitorLayout()
                                                                   : InitialLayout());
        // --source plays in the first window, which starts selected.
        const QString strSource = qApp->property("galleryVideoSource").toString();
        if (!strSource.isEmpty() && m_pWall->GetWindowCount(0) > 0) {
            m_pVideoUri->setText(strSource);
            // PlayUriInSelectedWindow() takes its target from the selection, so the window is
            // selected explicitly before the call.
            m_pWall->SetSelectedScreenIndex(0);
            m_pWall->SetSelectedWindowIndexs(0, 0, true);
            m_pVideo->PlayUriInSelectedWindow(strSource);
        }
    }

protected:
    // Captions are placed in the screen's pixels when they are set, so the client sets them
    // again once the wall has its new size.
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override
    {
        // The filter runs before the facade's own resize handling: place them afterwards.
        if (pWatched == m_pWall && pEvent->type() == QEvent::Resize && m_iMode == LiveMode)
            QTimer::singleShot(0, this, [this] {
                // The mode is tested again because the timer fires on a later turn of the event
                // loop, when the user may have switched to editing. Having the page as context
                // object drops the call if the page is destroyed first.
                if (m_iMode == LiveMode)
                    ShowCaptions();
            });
        // The event is only observed: the base class returns false, so the wall still gets its own
        // resize.
        return QWidget::eventFilter(pWatched, pEvent);
    }

private:
    QToolBar *BuildToolBar()
    {
        auto *pBar = new QToolBar;
        pBar->setObjectName(QStringLiteral("galleryTVWallToolBar"));
        // The group is exclusive, so checking one mode unchecks the other.
        auto *pModes = new QActionGroup(pBar);
        m_pEditingAction = pBar->addAction(tr("Editing"));
        m_pLiveAction = pBar->addAction(tr("Live"));
        for (QAction *pAction : { m_pEditingAction, m_pLiveAction }) {
            pAction->setCheckable(true);
            pModes->addAction(pAction);
        }
        // Uses triggered and not toggled: Rebuild() checks the action itself, which emits toggled
        // but not triggered, so a rebuild cannot start another one.
        connect(m_pEditingAction, &QAction::triggered, this, [this] { SwitchMode(EditingMode); });
        connect(m_pLiveAction, &QAction::triggered, this, [this] { SwitchMode(LiveMode); });
        pBar->addSeparator();

        m_pSelection = new QComboBox;
        m_pSelection->setObjectName(QStringLiteral("galleryTVWallSelection"));
        // Each entry carries its enum value as item data, and SelectionMode() reads that and not
        // the position, so entries can be translated or reordered. Only the initial index below
        // depends on the order.
        m_pSelection->addItem(tr("No selection"), FyTVWallOperateWnd::NoSelection);
        m_pSelection->addItem(tr("Single selection"), FyTVWallOperateWnd::SingleSelection);
        m_pSelection->addItem(tr("Multiple selection"), FyTVWallOperateWnd::MultiSelection);
        // Set before the connection is made, as the handler would otherwise run while m_pWall is
        // still null.
        m_pSelection->setCurrentIndex(1);
        connect(m_pSelection, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this] { m_pWall->SetWindowSelectionMode(SelectionMode()); });
        pBar->addWidget(m_pSelection);

        m_pTitlesAction = pBar->addAction(tr("Window titles"));
        m_pTitlesAction->setCheckable(true);
        // Checked before connecting for the same reason as the selection; Rebuild() later hands
        // the state to the wall.
        m_pTitlesAction->setChecked(true);
        connect(m_pTitlesAction, &QAction::toggled, this,
                [this](bool bShow) { m_pWall->SetWindowTitleShow(bShow); });
        pBar->addSeparator();
        // The wall's opt-in editing aids; the facade keeps them across mode switches.
        QAction *pSnap = pBar->addAction(tr("Snap"));
        pSnap->setObjectName(QStringLiteral("galleryTVWallSnap"));
        pSnap->setToolTip(tr("Pull moved and resized windows onto screen edges, monitor lines "
                             "and neighbouring windows within 8 pixels (hold Alt to place "
                             "freely)"));
        QAction *pOverview = pBar->addAction(tr("Overview windows"));
        pOverview->setObjectName(QStringLiteral("galleryTVWallOverviewWindows"));
        pOverview->setToolTip(tr("Show every window in the overview"));
        QAction *pDrop = pBar->addAction(tr("Drop onto screens"));
        pDrop->setObjectName(QStringLiteral("galleryTVWallDropToScreen"));
        pDrop->setToolTip(tr("A window released over another screen moves there"));
        QAction *pMergeWheel = pBar->addAction(tr("Merge wheel steps"));
        pMergeWheel->setObjectName(QStringLiteral("galleryTVWallMergeWheelSteps"));
        pMergeWheel->setToolTip(tr("Lay the live view out once a frame while wheel steps come "
                                   "faster"));
        for (QAction *pAction : { pSnap, pOverview, pDrop, pMergeWheel })
            pAction->setCheckable(true);
        // A distance of 0 turns snapping off. The tooltip above names the 8 pixels too, so the two
        // have to change together.
        connect(pSnap, &QAction::toggled, this,
                [this](bool bOn) { m_pWall->SetSnapDistance(bOn ? 8 : 0); });
        connect(pOverview, &QAction::toggled, this,
                [this](bool bOn) { m_pWall->SetEagleEyeShowWindows(bOn); });
        connect(pDrop, &QAction::toggled, this,
                [this](bool bOn) { m_pWall->SetWindowDropToScreenEnabled(bOn); });
        connect(pMergeWheel, &QAction::toggled, this,
                [this](bool bOn) { m_pWall->SetWheelZoomCoalescingEnabled(bOn); });
        pBar->addSeparator();
        connect(pBar->addAction(tr("Save layout...")), &QAction::triggered, this,
                [this] { SaveLayout(); });
        connect(pBar->addAction(tr("Open layout...")), &QAction::triggered, this,
                [this] { OpenLayout(); });
        // Keeps the current mode and replaces only the windows.
        connect(pBar->addAction(tr("Camera per monitor")), &QAction::triggered, this,
                [this] { Rebuild(m_iMode, CameraPerMonitorLayout()); });
        pBar->addSeparator();
        m_pVideoUri = new QLineEdit;
        m_pVideoUri->setObjectName(QStringLiteral("galleryTVWallVideoUri"));
        m_pVideoUri->setPlaceholderText(tr("file:///... or rtsp://..."));
        m_pVideoUri->setToolTip(tr("A file or stream to play in the selected live window"));
        m_pVideoUri->setEnabled(Gallery::WallVideo::IsAvailable());
        pBar->addWidget(m_pVideoUri);
        QAction *pPlay = pBar->addAction(tr("Play in selected window"));
        pPlay->setEnabled(Gallery::WallVideo::IsAvailable());
        // Shared by the action and the Return key in the field. A false result leaves the wall
        // alone and only logs what the user has to do first.
        const auto playUri = [this] {
            if (!m_pVideo->PlayUriInSelectedWindow(m_pVideoUri->text().trimmed()))
                m_pLog->Log(QStringLiteral("tvWallPage"),
                            tr("select a live window and give a URI to play it there"));
        };
        connect(pPlay, &QAction::triggered, this, playUri);
        connect(m_pVideoUri, &QLineEdit::returnPressed, this, playUri);
        // Qt's own button for the actions that do not fit is named by nobody else.
        if (auto *pMore = pBar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
            pMore->setAccessibleName(tr("More tools"));
        return pBar;
    }

    // The column order here has to match the order of the cells that RefreshTable() writes.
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
        // Opening and closing go through the wall's undo stack, beside its own layout edits.
        connect(m_pWall, &FyTVWallOperateWnd::SignalDrawAreaOpenWindow, this,
                [this](int iScreen, const FyGUI::StructScaleRect &struScale) {
                    TVWallClientCommand::Window window;
                    window.iScreen = iScreen;
                    // Rebuild() draws ids from the same counter, which is never reset, so a new
                    // window does not get an id that an older undo command still refers to. The
                    // first id is 1.
                    window.iId = ++m_iNextWindowId;
                    window.struScale = struScale;
                    // The name lookup relies on the wall's screen index matching the position in
                    // WallScreens.
                    window.struSource = cameraSource(
                        ++m_iNextCamera, QString::fromLatin1(WallScreens[iScreen].pszName));
                    window.bHasSource = true;
                    // QUndoStack::push() calls redo() at once, so this line is what opens the
                    // window, and the callback runs before push() returns. The stack takes
                    // ownership of the command.
                    m_pWall->GetUndoStack()->push(new TVWallClientCommand(
                        m_pWall, true, window, [this] { OnWindowsChanged(); }));
                });
        connect(m_pWall, &FyTVWallOperateWnd::SignalWindowCloseBtnClicked, this,
                [this](int iScreen, int iWindow) {
                    TVWallClientCommand::Window window;
                    // The window has to be read before the push, because the push already deletes
                    // it and undo() needs its place and source to bring it back.
                    if (TVWallClientCommand::Find(m_pWall, iScreen, iWindow, window))
                        m_pWall->GetUndoStack()->push(new TVWallClientCommand(
                            m_pWall, false, window, [this] { OnWindowsChanged(); }));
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
        // The wall only reports a drop onto another screen; moving the window is the
        // client's call: it opens the window there with its sources and closes the old one.
        connect(m_pWall, &FyTVWallOperateWnd::SignalWindowDropToScreen, this,
                [this](int iFromScreen, int iWindow, int iToScreen,
                       const FyGUI::StructScaleRect &struScale) {
                    // The new window is opened before the old one is closed, so a refused opening
                    // leaves the dropped window where it was. It takes over the user data and with
                    // it the client's id.
                    const int iNew = m_pWall->OpenWindow(
                        iToScreen, struScale, m_pWall->GetWindowUserData(iFromScreen, iWindow));
                    if (iNew < 0)
                        return;
                    // Read while the old window still exists; after DeleteWindow() the index would
                    // no longer name it.
                    const auto vecSources = m_pWall->GetWindowSourceInfos(iFromScreen, iWindow);
                    m_pWall->SetWindowSourceInfos(iToScreen, iNew, vecSources, true);
                    if (!vecSources.empty())
                        m_pWall->SetWindowContentText(
                            iToScreen, iNew, QString::fromStdString(vecSources.front().strText1));
                    m_pWall->DeleteWindow(iFromScreen, iWindow);
                    // iNew is still valid here, since the deletion above concerned another screen.
                    m_pVideo->PlayWindow(iToScreen, iNew);
                    RefreshTable();
                });
    }

    // A window the undo stack opened (or opened again) plays its video like any other.
    void OnWindowsChanged()
    {
        // Runs from inside the command's redo() or undo(), after the wall has been changed.
        m_pVideo->PlayIdleWindows();
        RefreshTable();
    }

    FyTVWallOperateWnd::SelectionMode SelectionMode() const
    {
        return static_cast<FyTVWallOperateWnd::SelectionMode>(m_pSelection->currentData().toInt());
    }

    std::vector<MorrowLogic::tagVideoWallScene> InitialLayout()
    {
        // One scene per screen, including the empty ones, so that a scene's position remains its
        // screen index.
        std::vector<MorrowLogic::tagVideoWallScene> scenes(std::size(WallScreens));
        auto addWindow
            = [&](size_t iScreen, int iLeft, int iTop, int iRight, int iBottom, int iCamera) {
                  MorrowLogic::tagVideoWallWindow window;
                  // The size before the push is the index the window is about to get: 0 for the
                  // first on a screen, 1 for the second.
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
        // The two lobby windows take the top-left and bottom-right quarters, which leaves empty
        // area to draw new windows on. Screens 1 and 7 are filled completely.
        addWindow(0, 0, 0, 4096, 4096, 12);
        addWindow(0, 4096, 4096, 8192, 8192, 14);
        addWindow(1, 0, 0, 8192, 8192, 21);
        addWindow(7, 0, 0, 8192, 8192, 31);
        // Drawn windows count on from here, so the first one is camera 41 and does not repeat the
        // numbers above.
        m_iNextCamera = 40;
        return scenes;
    }

    // One window on every monitor of the wall: sixteen cameras.
    std::vector<MorrowLogic::tagVideoWallScene> CameraPerMonitorLayout()
    {
        std::vector<MorrowLogic::tagVideoWallScene> scenes(std::size(WallScreens));
        int iCamera = 0;
        for (size_t i = 0; i < scenes.size(); ++i) {
            const WallScreen &screen = WallScreens[i];
            // The edges are whole monitor numbers, so the cast loses nothing: the lobby gives 2
            // columns and 2 rows, the entrance 2 columns and 1 row.
            const int iCols = int(screen.dRight - screen.dLeft);
            const int iRows = int(screen.dBottom - screen.dTop);
            for (int r = 0; r < iRows; ++r) {
                for (int c = 0; c < iCols; ++c) {
                    MorrowLogic::tagVideoWallWindow window;
                    window.iWindowIndex = static_cast<int>(scenes[i].vecWindows.size());
                    // Multiplying first matters in integer arithmetic: column 1 of 2 gives 8192 *
                    // 1 / 2 = 4096, while 1 / 2 alone would be 0. The right edge uses the same
                    // formula with c + 1, so neighbouring windows share an edge without a gap.
                    window.iLeft = int(GridSize) * c / iCols;
                    window.iTop = int(GridSize) * r / iRows;
                    window.iRight = int(GridSize) * (c + 1) / iCols;
                    window.iBottom = int(GridSize) * (r + 1) / iRows;
                    // Cameras are numbered through all screens: the lobby gets 1 to 4, the
                    // entrance 5 and 6, and the ten single monitors 7 to 16.
                    window.struSource
                        = cameraSource(++iCamera, QString::fromLatin1(screen.pszName));
                    window.bHasSource = true;
                    scenes[i].vecWindows.push_back(window);
                }
            }
        }
        // The counter never moves back: after the initial layout it stays at 40, and at 0 it rises
        // to 16, so that the next drawn window is camera 17.
        m_iNextCamera = std::max(m_iNextCamera, iCamera);
        return scenes;
    }

    // A client must rebuild the wall after every mode switch: the new view starts empty.
    void Rebuild(int iMode, const std::vector<MorrowLogic::tagVideoWallScene> &scenes)
    {
        // Stored before anything is rebuilt, because SwitchMode(), the resize filter and the tool
        // bar's layout command go by it.
        m_iMode = iMode;
        (iMode == EditingMode ? m_pEditingAction : m_pLiveAction)->setChecked(true);
        // Has to come before the calls below, which are meant for the view of this mode; the undo
        // stack is fetched afterwards for the same reason.
        m_pWall->SetShowMode(iMode);
        // The new view has a new, empty history.
        m_pUndoGroup->addStack(m_pWall->GetUndoStack());
        // Makes undo and redo through the group act on this wall. Adding a stack that the group
        // already holds does nothing, so repeated rebuilds are harmless here.
        m_pUndoGroup->setActiveStack(m_pWall->GetUndoStack());
        m_pWall->DeleteAllScreen();
        m_pWall->SetTVWallGridCount(WallRows, WallCols);
        // Titles and selection mode are taken from the tool bar on each rebuild, so the controls
        // and the new view agree.
        m_pWall->SetWindowTitleShow(m_pTitlesAction->isChecked());
        m_pWall->SetWindowSelectionMode(SelectionMode());
        for (const WallScreen &screen : WallScreens) {
            const QString strName = QString::fromLatin1(screen.pszName);
            // Screens are added in table order before any window, since the loop below addresses
            // them by that order.
            const int iScreen = m_pWall->AddScreen(wallRect(screen), QIcon(), strName, strName);
            m_pWall->SetScreenTitle(iScreen, strName);
            m_pWall->SetScreenContentText(iScreen, QString::number(iScreen + 1));
        }
        // Both limits count: scenes beyond the last screen are ignored, and screens without a
        // scene stay empty.
        for (size_t i = 0; i < scenes.size() && i < std::size(WallScreens); ++i) {
            const int iScreen = static_cast<int>(i);
            for (const MorrowLogic::tagVideoWallWindow &window : scenes[i].vecWindows) {
                // A scene carries no client id, so each window gets a fresh one here, even when a
                // mode switch only carries it over.
                const int iWindow
                    = m_pWall->OpenWindow(iScreen, fromGrid(window), ++m_iNextWindowId);
                // A window that the wall refuses is skipped, and the rest of the layout still goes
                // up.
                if (iWindow < 0)
                    continue;
                if (window.bHasSource) {
                    m_pWall->SetWindowSourceInfo(iScreen, iWindow, window.struSource, true);
                    m_pWall->SetWindowContentText(
                        iScreen, iWindow, QString::fromStdString(window.struSource.strText1));
                }
                // Volume state and stacking order are part of the scene, so they are put back as
                // well; overlapping windows would otherwise depend on the order of opening.
                m_pWall->SetWindowVolumeBtn(iScreen, iWindow, window.bAudioOn);
                m_pWall->SetWindowZValue(iScreen, iWindow, window.iZOrder, false);
            }
        }
        // Comes after the windows are in place, because playback is started for the windows on the
        // wall at that moment.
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
        // Index 0 is the lobby, the first entry of WallScreens.
        m_pWall->SetScreenOSDInfo(0, captions);
    }

    void DecorateLiveWall()
    {
        ShowCaptions();
        m_pVideo->PlayAllWindows();
    }

    void SwitchMode(int iMode)
    {
        // Clicking the mode that is already active must not rebuild, as that would replace the
        // windows and their undo history for nothing.
        if (iMode == m_iMode)
            return;
        std::vector<MorrowLogic::tagVideoWallScene> scenes;
        // The windows have to be read before Rebuild(), which changes the view and deletes the
        // screens.
        m_pWall->GetLocalSceneInfo(scenes);
        Rebuild(iMode, scenes);
    }

    void RefreshTable()
    {
        std::vector<MorrowLogic::tagVideoWallScene> scenes;
        m_pWall->GetLocalSceneInfo(scenes);
        // Filling from zero avoids matching old rows to windows whose indexes may have moved.
        // Dropping the rows also deletes their items, which the table owns.
        m_pTable->setRowCount(0);
        for (size_t i = 0; i < scenes.size(); ++i) {
            for (const MorrowLogic::tagVideoWallWindow &window : scenes[i].vecWindows) {
                const int iRow = m_pTable->rowCount();
                m_pTable->insertRow(iRow);
                // Same order as the headers in BuildTable(). A window without a source gets a
                // placeholder text.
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
        // An empty name means the dialog was cancelled.
        if (strFile.isEmpty())
            return;
        std::vector<MorrowLogic::tagVideoWallScene> scenes;
        m_pWall->GetLocalSceneInfo(scenes);
        QFile file(strFile);
        // The write is tried only if opening worked, and either failure ends in the same message
        // with the file's own error text.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(Gallery::LayoutToJson(WallRows, WallCols, scenes)) < 0) {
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
        // The file is checked against the number of screens before the wall is touched, so a
        // refused layout leaves the current windows in place.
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
        // An empty wall is replaced without asking. No is the default button, so pressing Return
        // keeps the windows.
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
    QUndoGroup *m_pUndoGroup = nullptr;
    FyTVWallOperateWnd *m_pWall = nullptr;
    Gallery::WallVideo *m_pVideo = nullptr;
    QLineEdit *m_pVideoUri = nullptr;
    QTableWidget *m_pTable = nullptr;
    QAction *m_pEditingAction = nullptr;
    QAction *m_pLiveAction = nullptr;
    QAction *m_pTitlesAction = nullptr;
    QComboBox *m_pSelection = nullptr;
    // Equals neither mode, so a resize that arrives before the first Rebuild() sets no captions.
    int m_iMode = -1;
    // Both counters hold the last number given out and are raised before use.
    int m_iNextCamera = 0;
    int m_iNextWindowId = 0;
};

} // namespace

// The page keeps both context pointers without owning them, so the log and the undo group have to
// outlive it.
GALLERY_SECTION(makeTVWallPage, "tvwall", 10, "TV wall")
{
    return new TVWallClientPage(context.pLog, context.pUndoGroup);
}
