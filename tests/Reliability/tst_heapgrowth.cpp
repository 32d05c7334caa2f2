// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "MessageCatcher.h"
#include "TestSkin.h"
#include "UI/MultipleComboBox/CheckComboBox.h"
#include "UI/MultipleComboBox/MultipleComboBox.h"
#include "UI/PageFlipCtrl/TipLabel.h"
#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"

#include "FyGui/FyDir.h"

#include <QMdiArea>
#include <QtTest>

#include <malloc.h>

#include <functional>
#include <memory>
#include <vector>

using UICommonMdl::FyTVWallOperateWnd;

// A client running for weeks opens and deletes windows, replaces captions and switches modes
// all the time: the heap in use must come back to where it was after each of them. Counted
// with glibc's allocator statistics after returning free memory (malloc_trim), after a
// warm-up that fills the caches made on first use.
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SanitizedAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SanitizedAllocator = true;
#else
constexpr bool SanitizedAllocator = false;
#endif
#else
constexpr bool SanitizedAllocator = false;
#endif

// Bytes per operation the heap may keep on average: half of the smallest block the allocator
// hands out (32 bytes on 64-bit glibc), so a residue of any allocation per operation fails.
constexpr double BoundPerOperation = 16.0;
constexpr int WarmUpRounds = 1500;

size_t heapInUse()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    malloc_trim(0);
    return mallinfo2().uordblks;
}

FyGUI::StructScaleRect scale(double dLeft, double dTop, double dRight, double dBottom)
{
    return FyGUI::StructScaleRect { dLeft, dTop, dRight, dBottom, true };
}

std::vector<FyGUI::StructOSDInfo> captions(int iRound)
{
    std::vector<FyGUI::StructOSDInfo> infos(2);
    infos[0].nRight = 4096;
    infos[0].nBottom = 1024;
    infos[0].iTextRed = 255;
    infos[0].strText = QStringLiteral("Gate %1 open").arg(iRound % 7).toStdString();
    infos[1] = infos[0];
    infos[1].nTop = 6000;
    infos[1].nBottom = 8192;
    infos[1].cMoveMode = 1;
    infos[1].cScrollSpeed = 2;
    infos[1].strText = "Visitor parking is full: please use level -2.";
    return infos;
}

struct Wall
{
    explicit Wall(int iMode, int iScreens = 4)
        : m_iScreens(iScreens)
    {
        facade.resize(1000, 500);
        facade.show();
        Build(iMode);
    }
    // The screens two rows high, side by side.
    void Build(int iMode)
    {
        const int iCols = m_iScreens / 2;
        facade.SetShowMode(iMode);
        facade.DeleteAllScreen();
        facade.SetTVWallGridCount(2, iCols);
        facade.SetWindowSelectionMode(FyTVWallOperateWnd::MultiSelection);
        for (int i = 0; i < m_iScreens; ++i) {
            const double dLeft = double(i % iCols) / iCols;
            const double dTop = (i / iCols) * 0.5;
            facade.AddScreen(scale(dLeft, dTop, dLeft + 1.0 / iCols, dTop + 0.5), QVariant(i));
        }
    }
    // A rebuild into the other view as the client makes one: a window on every screen and
    // captions on the first; or, when bCaptionsEverywhere, two windows on every screen (the
    // first bound to a camera and selected) and captions on all of them.
    void Switch(int iRound, bool bCaptionsEverywhere)
    {
        Build(iRound % 2);
        for (int i = 0; i < m_iScreens; ++i) {
            const int iWindow = facade.OpenWindow(i, scale(0.1, 0.1, 0.6, 0.6), QVariant(i));
            if (bCaptionsEverywhere) {
                MorrowLogic::tagVideoWallSource source;
                source.bValid = true;
                source.strText1 = "Camera";
                facade.SetWindowSourceInfo(i, iWindow, source, true);
                facade.SetSelectedWindowIndexs(i, iWindow, true);
                facade.OpenWindow(i, scale(0.4, 0.3, 0.9, 0.9), QVariant(i));
            }
            if (i == 0 || bCaptionsEverywhere) {
                auto infos = captions(iRound + i);
                facade.SetScreenOSDInfo(i, infos);
            }
        }
        QCoreApplication::processEvents();
    }
    // A window as the client opens one: a camera bound to it, its text and sound button; the
    // operator selects it (its title bar and buttons show) and it moves.
    void OpenAndDelete(int iRound)
    {
        const int iScreen = iRound % 4;
        const double d = (iRound % 10) * 0.05;
        const int iWindow
            = facade.OpenWindow(iScreen, scale(d, d, d + 0.5, d + 0.4), QVariant(iRound));
        MorrowLogic::tagVideoWallSource source;
        source.bValid = true;
        source.strText1 = "Camera";
        facade.SetWindowSourceInfo(iScreen, iWindow, source, true);
        facade.SetWindowContentText(iScreen, iWindow, QStringLiteral("Camera %1").arg(iRound));
        facade.SetWindowVolumeBtn(iScreen, iWindow, iRound % 2 == 0);
        facade.SetSelectedWindowIndexs(iScreen, iWindow, true);
        QCoreApplication::processEvents();
        facade.SetWindowScale(iScreen, iWindow, scale(0.5 - d, 0.1, 1 - d, 0.6));
        QCoreApplication::processEvents();
        if (QWidget *pTitle = facade.findChild<QWidget *>(QStringLiteral("pWindowTitleItem")))
            m_iTitlesShown += pTitle->isVisible() ? 1 : 0;
        facade.DeleteWindow(iScreen, iWindow);
    }
    FyTVWallOperateWnd facade;
    const int m_iScreens;
    int m_iTitlesShown = 0;
};

// The default skin copied to a folder of its own, made the active one while the fixture
// lives, so that a test may rewrite its files.
class CopiedSkin
{
public:
    CopiedSkin()
    {
        const QString strFrom = DefaultSkinRoot();
        QDirIterator it(strFrom, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString strFile = it.next();
            const QString strTarget
                = m_dir.path() + QStringLiteral("/Skin") + strFile.mid(strFrom.size());
            m_bValid = m_bValid && QDir().mkpath(QFileInfo(strTarget).path())
                && QFile::copy(strFile, strTarget);
        }
        FyGUI::FyDir::SetCurrentPath(m_dir.path());
    }
    ~CopiedSkin() { FyGUI::FyDir::SetCurrentPath(QString()); }
    bool IsValid() const { return m_bValid && m_dir.isValid(); }
    // Rewrites a file of the live view's skin folder with a look of the round's own.
    bool Rewrite(const QString &strFile, const QByteArray &bytes) const
    {
        QFile file(m_dir.path() + QStringLiteral("/Skin/DustyBlue/UICommonModule/TVWallOperateWnd/")
                   + strFile);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(bytes) == bytes.size();
    }

private:
    QTemporaryDir m_dir;
    bool m_bValid = true;
};

// Heap in use after warm-up rounds, then after each of iBlocks blocks of rounds: the
// least-squares slope in bytes per round. The allocator's own bookkeeping moves the heap by
// some kilobytes either way, which a slope over many blocks averages out; a residue per round
// shows in every block.
double growthPerRound(const std::function<void(int)> &round, int iWarmUp, int iBlocks,
                      int iBlockRounds)
{
    int iRound = 0;
    for (; iRound < iWarmUp; ++iRound)
        round(iRound);
    std::vector<double> vecRounds;
    std::vector<double> vecHeap;
    for (int iBlock = 0; iBlock <= iBlocks; ++iBlock) {
        if (iBlock > 0) {
            for (int i = 0; i < iBlockRounds; ++i, ++iRound)
                round(iRound);
        }
        vecRounds.push_back(iBlock * double(iBlockRounds));
        vecHeap.push_back(double(heapInUse()));
    }
    const double n = double(vecRounds.size());
    double dSx = 0, dSy = 0, dSxx = 0, dSxy = 0;
    for (size_t i = 0; i < vecRounds.size(); ++i) {
        dSx += vecRounds[i];
        dSy += vecHeap[i];
        dSxx += vecRounds[i] * vecRounds[i];
        dSxy += vecRounds[i] * vecHeap[i];
    }
    return (n * dSxy - dSx * dSy) / (n * dSxx - dSx * dSx);
}

} // namespace

class TestHeapGrowth : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void windowsOpenedAndDeletedLeaveNothing_data();
    void windowsOpenedAndDeletedLeaveNothing();
    void replacedCaptionsLeaveNothing();
    void modeSwitchesLeaveNothing_data();
    void modeSwitchesLeaveNothing();
    void rewrittenSkinFilesLeaveNothing();
    void tipBubblesLeaveNothing();
    void popupRowsLeaveNothing_data();
    void popupRowsLeaveNothing();
    void ownStyleSheetsDoNotFollowTheItems();
};

void TestHeapGrowth::init()
{
    if (SanitizedAllocator)
        QSKIP("the sanitizer's allocator keeps freed memory in quarantine; glibc's statistics "
              "do not see it");
}

void TestHeapGrowth::windowsOpenedAndDeletedLeaveNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("editing") << 0;
    QTest::newRow("live") << 1;
}

void TestHeapGrowth::windowsOpenedAndDeletedLeaveNothing()
{
    QFETCH(int, mode);
    Wall wall(mode);
    QVERIFY(QTest::qWaitForWindowExposed(&wall.facade));
    const double dPerWindow
        = growthPerRound([&wall](int i) { wall.OpenAndDelete(i); }, WarmUpRounds, 8, 1000);
    if (mode == 1)
        QCOMPARE(wall.m_iTitlesShown, WarmUpRounds + 8000);
    qInfo("%.1f bytes per window opened", dPerWindow);
    QVERIFY2(dPerWindow <= BoundPerOperation,
             qPrintable(QStringLiteral("%1 bytes left per window opened").arg(dPerWindow)));
}

void TestHeapGrowth::replacedCaptionsLeaveNothing()
{
    Wall wall(1);
    QVERIFY(QTest::qWaitForWindowExposed(&wall.facade));
    const double dPerRound = growthPerRound(
        [&wall](int iRound) {
            auto infos = captions(iRound);
            wall.facade.SetScreenOSDInfo(iRound % 4, infos);
            QCoreApplication::processEvents();
        },
        WarmUpRounds, 8, 250);
    qInfo("%.1f bytes per caption set", dPerRound);
    QVERIFY2(dPerRound <= BoundPerOperation,
             qPrintable(QStringLiteral("%1 bytes left per caption set").arg(dPerRound)));
}

void TestHeapGrowth::modeSwitchesLeaveNothing_data()
{
    QTest::addColumn<int>("screens");
    QTest::addColumn<bool>("captionsEverywhere");
    QTest::addColumn<int>("warmUp");
    QTest::addColumn<int>("blockRounds");
    QTest::newRow("four screens, captions on one") << 4 << false << 400 << 150;
    QTest::newRow("eight screens with windows and captions") << 8 << true << 400 << 120;
}

void TestHeapGrowth::modeSwitchesLeaveNothing()
{
    QFETCH(int, screens);
    QFETCH(bool, captionsEverywhere);
    QFETCH(int, warmUp);
    QFETCH(int, blockRounds);
    Wall wall(0, screens);
    QVERIFY(QTest::qWaitForWindowExposed(&wall.facade));
    const double dPerSwitch = growthPerRound(
        [&](int iRound) { wall.Switch(iRound, captionsEverywhere); }, warmUp, 8, blockRounds);
    qInfo("%.1f bytes per mode switch", dPerSwitch);
    // A switch builds a whole view with its screens, windows and captions: its allocator
    // bookkeeping moves more, the more screens it has, and the slope reads 11 to 40 bytes from
    // run to run under Qt 6 with four screens, 7 to 60 with eight. A view left behind would
    // leave kilobytes.
    const double dBound = screens * BoundPerOperation;
    QVERIFY2(dPerSwitch <= dBound,
             qPrintable(QStringLiteral("%1 bytes left per mode switch").arg(dPerSwitch)));
}

// A skin edited while the client runs: each switch into a view reads its rewritten sheets
// again, and each read is a new style sheet for Qt to parse.
void TestHeapGrowth::rewrittenSkinFilesLeaveNothing()
{
    const CopiedSkin skin;
    QVERIFY(skin.IsValid());
    Wall wall(0);
    QVERIFY(QTest::qWaitForWindowExposed(&wall.facade));
    double dPerRewrite = 0;
    {
        // Qt reports a sheet it cannot read as a message: each rewritten one must be read.
        const MessageCatcher messages;
        dPerRewrite = growthPerRound(
            [&](int iRound) {
                const QByteArray color = QByteArray::number(0x203040 + iRound, 16);
                skin.Rewrite(QStringLiteral("FyTVWallDisplayWnd.css"),
                             "QToolTip { color: #" + color + "; }\n");
                skin.Rewrite(QStringLiteral("FyTVWallDisplayTitleItem.css"),
                             "QLabel#pTitleLabel { color: #" + color
                                 + "; }\nQToolButton { border: none; }\n");
                wall.Switch(iRound, false);
            },
            300, 8, 100);
        QVERIFY2(messages.Messages().isEmpty(), qPrintable(messages.Messages().join(u'\n')));
    }
    // What was measured is the rewritten skin: the next switch shows the next file.
    QVERIFY(skin.Rewrite(QStringLiteral("FyTVWallDisplayTitleItem.css"),
                         "QLabel#pTitleLabel { color: #123456; }\n"));
    wall.Switch(1, false);
    const QList<QMdiArea *> screens = wall.facade.findChildren<QMdiArea *>();
    QVERIFY(!screens.isEmpty());
    QVERIFY2(screens.first()->styleSheet().contains(QLatin1String("#123456")),
             qPrintable(screens.first()->styleSheet()));
    qInfo("%.1f bytes per rewritten skin", dPerRewrite);
    QVERIFY2(dPerRewrite <= 4 * BoundPerOperation,
             qPrintable(QStringLiteral("%1 bytes left per rewritten skin").arg(dPerRewrite)));
}

// The tip bubble is one window for the whole process, shown with a new text and hidden again
// as the end of its fade-out hides it.
void TestHeapGrowth::tipBubblesLeaveNothing()
{
    Wall wall(1);
    QVERIFY(QTest::qWaitForWindowExposed(&wall.facade));
    UICommonMdl::CTipLabel *pTip = UICommonMdl::CTipLabel::Instance();
    double dPerTip = 0;
    {
        // The test platform cannot raise windows and says so each time: no fault of the bubble.
        const MessageCatcher messages;
        dPerTip = growthPerRound(
            [&](int iRound) {
                pTip->showTips(&wall.facade, QStringLiteral("Camera %1 is offline").arg(iRound),
                               UICommonMdl::CTipLabel::DisplayPosition(iRound % 4));
                QCoreApplication::processEvents();
                pTip->hide();
            },
            WarmUpRounds, 8, 250);
        QVERIFY2(messages.Messages().isEmpty(), qPrintable(messages.Messages().join(u'\n')));
    }
    QVERIFY(!pTip->isVisible());
    qInfo("%.1f bytes per tip bubble", dPerTip);
    QVERIFY2(dPerTip <= BoundPerOperation,
             qPrintable(QStringLiteral("%1 bytes left per tip bubble").arg(dPerTip)));
}

// Rows of a check-box pop-up, each a check box of its own, filled, shown and emptied again.
void TestHeapGrowth::popupRowsLeaveNothing_data()
{
    QTest::addColumn<bool>("multiple");
    QTest::newRow("check combo") << false;
    QTest::newRow("multiple combo") << true;
}

void TestHeapGrowth::popupRowsLeaveNothing()
{
    QFETCH(bool, multiple);
    constexpr int Rows = 20;
    UICommonMdl::CCheckComboBox checkCombo;
    UICommonMdl::CMultipleComboBox multipleCombo;
    QWidget *pCombo = multiple ? static_cast<QWidget *>(&multipleCombo) : &checkCombo;
    pCombo->resize(200, 24);
    pCombo->show();
    QVERIFY(QTest::qWaitForWindowExposed(pCombo));
    double dPerRound = 0;
    {
        // The test platform cannot grab the keyboard for a pop-up and says so each time.
        const MessageCatcher messages;
        dPerRound = growthPerRound(
            [&](int iRound) {
                for (int i = 0; i < Rows; ++i) {
                    const QString strText = QStringLiteral("Camera %1").arg(iRound * Rows + i);
                    if (multiple)
                        multipleCombo.AppendItem(strText, QVariant(i));
                    else
                        checkCombo.AppendItem(strText, QVariant(i));
                }
                if (multiple) {
                    multipleCombo.showPopup();
                    QCoreApplication::processEvents();
                    multipleCombo.hidePopup();
                    multipleCombo.ClearData();
                } else {
                    checkCombo.showPopup();
                    QCoreApplication::processEvents();
                    checkCombo.hidePopup();
                    checkCombo.RemoveAllItem();
                }
            },
            4000, 8, 250);
        QVERIFY2(messages.Messages().isEmpty(), qPrintable(messages.Messages().join(u'\n')));
    }
    qInfo("%.1f bytes per row", dPerRound / Rows);
    QVERIFY2(dPerRound / Rows <= BoundPerOperation,
             qPrintable(QStringLiteral("%1 bytes left per row").arg(dPerRound / Rows)));
}

namespace {

int widgetsWithOwnSheet(const QWidget *pRoot)
{
    int iCount = pRoot->styleSheet().isEmpty() ? 0 : 1;
    for (const QWidget *pWidget : pRoot->findChildren<QWidget *>())
        iCount += pWidget->styleSheet().isEmpty() ? 0 : 1;
    return iCount;
}

} // namespace

// Qt's style-sheet engine parses and keeps a sheet of a widget's own for each widget that
// has one: the widgets made per window or per row take theirs from a sheet set once on their
// screen, view or pop-up, so the number of sheets stays the same however many items there are.
void TestHeapGrowth::ownStyleSheetsDoNotFollowTheItems()
{
    for (int iMode : { 0, 1 }) {
        Wall wall(iMode);
        QVERIFY(QTest::qWaitForWindowExposed(&wall.facade));
        wall.Switch(iMode, true);
        const int iSheets = widgetsWithOwnSheet(&wall.facade);
        for (int i = 0; i < 40; ++i) {
            const int iWindow
                = wall.facade.OpenWindow(i % 4, scale(0.05, 0.05, 0.5, 0.5), QVariant(i));
            wall.facade.SetWindowContentText(i % 4, iWindow, QStringLiteral("Camera %1").arg(i));
            wall.facade.SetWindowVolumeBtn(i % 4, iWindow, true);
            wall.facade.SetSelectedWindowIndexs(i % 4, iWindow, true);
        }
        QCoreApplication::processEvents();
        QVERIFY2(wall.facade.GetWindowCount(0) > 10, "the windows were not opened");
        QCOMPARE(widgetsWithOwnSheet(&wall.facade), iSheets);
    }
    // The pop-up's rows; the test platform's note that it cannot grab the keyboard is no fault.
    const MessageCatcher messages;
    UICommonMdl::CCheckComboBox combo;
    const int iSheets = widgetsWithOwnSheet(&combo);
    for (int i = 0; i < 40; ++i)
        combo.AppendItem(QStringLiteral("Camera %1").arg(i), QVariant(i));
    combo.showPopup();
    QCoreApplication::processEvents();
    QCOMPARE(widgetsWithOwnSheet(&combo), iSheets);
    combo.hidePopup();
    QVERIFY2(messages.Messages().isEmpty(), qPrintable(messages.Messages().join(u'\n')));
}

QTEST_MAIN(TestHeapGrowth)
#include "tst_heapgrowth.moc"
