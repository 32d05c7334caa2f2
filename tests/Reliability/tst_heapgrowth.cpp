// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"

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
    explicit Wall(int iMode)
    {
        facade.resize(1000, 500);
        facade.show();
        Build(iMode);
    }
    void Build(int iMode)
    {
        facade.SetShowMode(iMode);
        facade.DeleteAllScreen();
        facade.SetTVWallGridCount(2, 2);
        facade.SetWindowSelectionMode(FyTVWallOperateWnd::MultiSelection);
        for (int i = 0; i < 4; ++i)
            facade.AddScreen(
                scale((i % 2) * 0.5, (i / 2) * 0.5, (i % 2) * 0.5 + 0.5, (i / 2) * 0.5 + 0.5),
                QVariant(i));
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
    int m_iTitlesShown = 0;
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
    void modeSwitchesLeaveNothing();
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

void TestHeapGrowth::modeSwitchesLeaveNothing()
{
    Wall wall(0);
    QVERIFY(QTest::qWaitForWindowExposed(&wall.facade));
    const double dPerSwitch = growthPerRound(
        [&wall](int iRound) {
            wall.Build(iRound % 2);
            for (int i = 0; i < 4; ++i)
                wall.facade.OpenWindow(i, scale(0.1, 0.1, 0.6, 0.6), QVariant(i));
            auto infos = captions(iRound);
            wall.facade.SetScreenOSDInfo(0, infos);
            QCoreApplication::processEvents();
        },
        400, 8, 150);
    qInfo("%.1f bytes per mode switch", dPerSwitch);
    // A switch builds a whole view with four screens, windows and captions: its allocator
    // bookkeeping moves more, and the slope reads 11 to 40 bytes from run to run under Qt 6.
    // A view left behind would leave kilobytes.
    QVERIFY2(dPerSwitch <= 4 * BoundPerOperation,
             qPrintable(QStringLiteral("%1 bytes left per mode switch").arg(dPerSwitch)));
}

QTEST_MAIN(TestHeapGrowth)
#include "tst_heapgrowth.moc"
