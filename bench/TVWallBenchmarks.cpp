// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "BenchSupport.h"
#include "Walls.h"

#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <valgrind/callgrind.h>

#include <algorithm>
#include <functional>
#include <memory>

using UICommonMdl::FyTVWallOperateWnd;

namespace Bench {

namespace {

const int WallSizes[] = { 64, 256, 1024 };

// One wall of each kind stays built between the cases that only look at it or move it back.
std::unique_ptr<OurWall> g_pOurWall;
std::unique_ptr<BareWall> g_pBareWall;

OurWall &CachedOurWall(View eView, int iWindows)
{
    if (!g_pOurWall || g_pOurWall->GetView() != eView || g_pOurWall->Windows() != iWindows) {
        g_pOurWall.reset();
        g_pOurWall = std::make_unique<OurWall>(eView, iWindows);
    }
    return *g_pOurWall;
}

BareWall &CachedBareWall(View eView, int iWindows)
{
    static int s_iWindows = -1;
    if (!g_pBareWall || g_pBareWall->GetView() != eView || s_iWindows != iWindows) {
        g_pBareWall.reset();
        g_pBareWall = std::make_unique<BareWall>(eView, iWindows);
        s_iWindows = iWindows;
    }
    return *g_pBareWall;
}

using CaseFn = std::function<void(benchmark::State &, const std::string &)>;

// Registers "<case>/<side>/<size>"; under callgrind a case runs a tenth of its iterations.
benchmark::internal::Benchmark *Add(const std::string &strCase, const char *pszSide, int iSize,
                                    int iIterations, CaseFn fn)
{
    const std::string strName = strCase + "/" + pszSide;
    const std::string strInstr = strName + "/" + std::to_string(iSize);
    benchmark::internal::Benchmark *pBench = benchmark::RegisterBenchmark(
        strName.c_str(), [fn, strInstr](benchmark::State &state) { fn(state, strInstr); });
    pBench->Arg(iSize)->Unit(benchmark::kMillisecond)->UseRealTime();
    if (iIterations > 0)
        pBench->Iterations(RUNNING_ON_VALGRIND ? std::max(2, iIterations / 10) : iIterations);
    return pBench;
}

int Alternate(int i)
{
    return (i % 2 == 0) ? DragOffset : -DragOffset;
}

void Press(QWidget &top, const QPoint &pt)
{
    QTest::mousePress(top.windowHandle(), Qt::LeftButton, Qt::NoModifier, pt);
    Flush();
}

void ReleaseAndRestore(OurWall &wall, const QPoint &pt)
{
    QTest::mouseRelease(wall.TopLevel().windowHandle(), Qt::LeftButton, Qt::NoModifier, pt);
    wall.RestoreLayout();
}

void DragOurs(benchmark::State &state, const std::string &strCase, View eView, bool bGroup)
{
    OurWall &wall = CachedOurWall(eView, int(state.range(0)));
    wall.RestoreLayout();
    FyTVWallOperateWnd &facade = wall.Facade();
    const int iPerSide = WindowsPerSide(wall.Windows());
    const QList<int> lstWindows
        = bGroup ? GroupWindows(iPerSide) : QList<int> { MiddleWindow(iPerSide) };
    QWidget &top = wall.TopLevel();
    if (bGroup) {
        // A rubber band from the group's first window to its last selects the group: windows
        // of a 1024-window editing wall are too small to click outside their title bars.
        facade.SetWindowSelectionMode(FyTVWallOperateWnd::MultiSelection);
        const QPoint ptFrom = wall.WindowGrip(WorkScreen, lstWindows.first());
        const QPoint ptTo = wall.WindowGrip(WorkScreen, lstWindows.last());
        QTest::mousePress(top.windowHandle(), Qt::LeftButton, Qt::NoModifier, ptFrom);
        for (int k = 1; k <= 4; ++k)
            QTest::mouseMove(top.windowHandle(), ptFrom + (ptTo - ptFrom) * k / 4);
        QTest::mouseRelease(top.windowHandle(), Qt::LeftButton, Qt::NoModifier, ptTo);
        Flush();
        if (facade.GetSelectedWindowIndexs().size() != lstWindows.size()) {
            state.SkipWithError("the clicks did not select the group");
            facade.SetWindowSelectionMode(FyTVWallOperateWnd::SingleSelection);
            return;
        }
    }
    const QPoint ptPress = wall.WindowGrip(WorkScreen, lstWindows.first());
    Press(top, ptPress);
    // The first move starts the drag (and selects the screen); the steps after it are timed.
    QPoint ptLast = ptPress + QPoint(-DragOffset, 0);
    QTest::mouseMove(top.windowHandle(), ptLast);
    Flush();
    int i = 0;
    {
        InstructionScope scope(strCase, state);
        for (auto _ : state) {
            ptLast = ptPress + QPoint(Alternate(i++), 0);
            QTest::mouseMove(top.windowHandle(), ptLast);
            Flush();
        }
    }
    const QPoint ptMoved = wall.WindowGrip(WorkScreen, lstWindows.first());
    if (ptMoved == ptPress)
        state.SkipWithError("the drag did not move the window");
    ReleaseAndRestore(wall, ptLast);
}

void DragBare(benchmark::State &state, const std::string &strCase, View eView, bool bGroup)
{
    BareWall &wall = CachedBareWall(eView, int(state.range(0)));
    const int iPerSide = WindowsPerSide(int(state.range(0)));
    const QList<int> lstWindows
        = bGroup ? GroupWindows(iPerSide) : QList<int> { MiddleWindow(iPerSide) };
    int i = 0;
    {
        InstructionScope scope(strCase, state);
        for (auto _ : state) {
            wall.MoveWindows(lstWindows, QPoint(Alternate(i++), 0));
            Flush();
        }
    }
    wall.MoveWindows(lstWindows, QPoint(0, 0));
    Flush();
}

void PrepareClicks(OurWall &wall)
{
    wall.RestoreLayout();
}

void PrepareClicks(BareWall &) { }

// The last click must have selected its window, or the case measured something else.
bool ClickSelected(OurWall &wall, int iWindow)
{
    return wall.Facade().GetSelectedWindowIndexs() == QList<int> { iWindow };
}

bool ClickSelected(BareWall &, int)
{
    return true;
}

// Clicks alternately on two windows: neighbours on one screen, or on two neighbouring screens.
template<class Wall>
void Click(benchmark::State &state, const std::string &strCase, Wall &wall, bool bOtherScreen)
{
    PrepareClicks(wall);
    const int iPerSide = WindowsPerSide(int(state.range(0)));
    const int iWindowA = MiddleWindow(iPerSide);
    const int iWindowB = bOtherScreen ? iWindowA : iWindowA - 1;
    const QPoint ptA = wall.WindowGrip(WorkScreen, iWindowA);
    const QPoint ptB = wall.WindowGrip(bOtherScreen ? WorkScreen + 1 : WorkScreen, iWindowB);
    QWindow *pWindow = wall.TopLevel().windowHandle();
    // One untimed click on each: the first click into a screen selects it and activates its
    // area, which repaints every window of the area once; the timed clicks start from there.
    for (const QPoint &pt : { ptA, ptB }) {
        QTest::mouseClick(pWindow, Qt::LeftButton, Qt::NoModifier, pt);
        Flush();
    }
    int i = 0;
    {
        InstructionScope scope(strCase, state);
        for (auto _ : state) {
            QTest::mouseClick(pWindow, Qt::LeftButton, Qt::NoModifier, (i++ % 2) ? ptB : ptA);
            Flush();
        }
    }
    if (!ClickSelected(wall, (i % 2) ? iWindowA : iWindowB))
        state.SkipWithError("the clicks did not select the window");
}

void Wheel(QWidget *pTarget, const QPoint &pt, int iDelta)
{
    QWheelEvent event(QPointF(pt), QPointF(pTarget->mapToGlobal(pt)), QPoint(), QPoint(0, iDelta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pTarget, &event);
}

template<class Wall> void Render(benchmark::State &state, const std::string &strCase, Wall &wall)
{
    QImage image(FacadeSize, QImage::Format_ARGB32_Premultiplied);
    InstructionScope scope(strCase, state);
    for (auto _ : state) {
        wall.TopLevel().render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The records a client's own model would hand over, built the same way from plain containers.
struct PlainWindow
{
    int iZ;
    int iLeft, iTop, iRight, iBottom;
    std::vector<MorrowLogic::tagVideoWallSource> vecSources;
};

void ExportOurs(benchmark::State &state, const std::string &strCase, View eView)
{
    OurWall &wall = CachedOurWall(eView, int(state.range(0)));
    wall.AddSources(4);
    InstructionScope scope(strCase, state);
    for (auto _ : state) {
        std::vector<MorrowLogic::tagVideoWallScene> vecScenes;
        MorrowLogic::VideoWallSourceMap mapSources;
        wall.Facade().GetLocalSceneInfo(vecScenes);
        wall.Facade().GetLocalAllSources(mapSources);
        benchmark::DoNotOptimize(vecScenes.data());
        benchmark::DoNotOptimize(mapSources);
    }
}

void ExportBare(benchmark::State &state, const std::string &strCase, View eView)
{
    OurWall &wall = CachedOurWall(eView, int(state.range(0)));
    wall.AddSources(4);
    std::vector<MorrowLogic::tagVideoWallScene> vecTemplate;
    wall.Facade().GetLocalSceneInfo(vecTemplate);
    std::vector<std::vector<PlainWindow>> vecPlain(vecTemplate.size());
    for (size_t s = 0; s < vecTemplate.size(); ++s) {
        for (const auto &window : vecTemplate[s].vecWindows) {
            vecPlain[s].push_back(PlainWindow {
                window.iZOrder, window.iLeft, window.iTop, window.iRight, window.iBottom,
                wall.Facade().GetWindowSourceInfos(int(s), window.iWindowIndex) });
        }
    }
    InstructionScope scope(strCase, state);
    for (auto _ : state) {
        std::vector<MorrowLogic::tagVideoWallScene> vecScenes;
        MorrowLogic::VideoWallSourceMap mapSources;
        for (size_t s = 0; s < vecPlain.size(); ++s) {
            MorrowLogic::tagVideoWallScene scene;
            scene.strScreenData = vecTemplate[s].strScreenData;
            scene.bValid = true;
            for (size_t w = 0; w < vecPlain[s].size(); ++w) {
                const PlainWindow &plain = vecPlain[s][w];
                MorrowLogic::tagVideoWallWindow window;
                window.iWindowIndex = int(w);
                window.iZOrder = plain.iZ;
                window.iLeft = plain.iLeft;
                window.iTop = plain.iTop;
                window.iRight = plain.iRight;
                window.iBottom = plain.iBottom;
                window.bHasSource = !plain.vecSources.empty();
                if (window.bHasSource)
                    window.struSource = plain.vecSources.front();
                scene.vecWindows.push_back(window);
                auto &vecOut = mapSources[int(s)][int(w)];
                for (const auto &source : plain.vecSources)
                    vecOut.append(source);
            }
            vecScenes.push_back(std::move(scene));
        }
        benchmark::DoNotOptimize(vecScenes.data());
        benchmark::DoNotOptimize(mapSources);
    }
}

void RebuildFromExport(FyTVWallOperateWnd &facade, int iMode)
{
    std::vector<MorrowLogic::tagVideoWallScene> vecScenes;
    facade.GetLocalSceneInfo(vecScenes);
    std::vector<FyGUI::StructScaleRect> vecScreens;
    for (int s = 0; s < facade.GetScreenCount(); ++s) {
        FyGUI::StructScaleRect rect;
        facade.GetScreenScale(s, rect);
        vecScreens.push_back(rect);
    }
    facade.SetShowMode(iMode);
    facade.SetTVWallGridCount(WallSide, WallSide);
    for (size_t s = 0; s < vecScenes.size(); ++s) {
        const int iScreen = facade.AddScreen(
            vecScreens[s], QVariant(QString::fromStdString(vecScenes[s].strScreenData)));
        for (const auto &window : vecScenes[s].vecWindows) {
            const double dGrid = 8192.0;
            facade.OpenWindow(iScreen,
                              FyGUI::StructScaleRect { window.iLeft / dGrid, window.iTop / dGrid,
                                                       window.iRight / dGrid,
                                                       window.iBottom / dGrid, true },
                              QVariant(window.iWindowIndex));
        }
    }
}

// Resident and heap memory a wall holds beyond its empty screens, per window.
template<class MakeWall> void Memory(benchmark::State &state, MakeWall makeWall)
{
    const int iWindows = int(state.range(0));
    auto measure = [&](int n, std::size_t &rss, std::size_t &heap) {
        const std::size_t r0 = ResidentBytes();
        const std::size_t h0 = HeapBytes();
        auto pWall = makeWall(n);
        Flush();
        rss = ResidentBytes() - r0;
        heap = HeapBytes() - h0;
    };
    std::size_t rssEmpty = 0, heapEmpty = 0, rssFull = 0, heapFull = 0;
    for (auto _ : state) {
        // The first wall fills the process-wide caches (fonts, pixmaps, style sheets).
        makeWall(iWindows);
        Flush();
        measure(0, rssEmpty, heapEmpty);
        measure(iWindows, rssFull, heapFull);
    }
    const double dRss = (double(rssFull) - double(rssEmpty)) / iWindows / 1024.0;
    const double dHeap = (double(heapFull) - double(heapEmpty)) / iWindows / 1024.0;
    state.counters["figure"] = dRss;
    state.counters["heap_kib_per_window"] = dHeap;
    state.SetLabel("KiB resident/window");
}

// A bare label scrolled one pixel per tick, as a caption scrolls.
class TickerLabel : public QLabel
{
public:
    TickerLabel(const QString &strText, int iInterval, QWidget *parent)
        : QLabel(strText, parent)
    {
        startTimer(iInterval, Qt::CoarseTimer);
    }

protected:
    void timerEvent(QTimerEvent *) override { scroll(-1, 0); }
};

// Counts the timer ticks that reach captions, so a figure that drops ticks shows it.
class TickCounter : public QObject
{
public:
    TickCounter() { QCoreApplication::instance()->installEventFilter(this); }
    int Ticks() const { return m_iTicks; }

protected:
    bool eventFilter(QObject *pObject, QEvent *pEvent) override
    {
        if (pEvent->type() == QEvent::Timer && pObject->inherits("QLabel"))
            ++m_iTicks;
        return false;
    }

private:
    int m_iTicks = 0;
};

constexpr int CaptionsPerScreen = 8;
constexpr int CaptionSeconds = 5;
const int CaptionIntervals[] = { 42, 20, 15, 13 };

std::string CaptionText(int iScreen, int iCaption)
{
    return "Camera " + std::to_string(iScreen * CaptionsPerScreen + iCaption + 1)
        + " - North gate, lane " + std::to_string(iCaption + 1) + " - recording";
}

void ShowCaptions(FyTVWallOperateWnd &facade)
{
    for (int s = 0; s < ScreenCount; ++s) {
        std::vector<FyGUI::StructOSDInfo> vecInfos;
        for (int c = 0; c < CaptionsPerScreen; ++c) {
            FyGUI::StructOSDInfo info;
            info.iTextRed = 255;
            info.iTextGreen = 255;
            info.nLeft = 0;
            info.nRight = 8192;
            info.nTop = c * 1024;
            info.nBottom = (c + 1) * 1024 - 64;
            info.cEnable = 1;
            info.cMoveMode = 1;
            info.cScrollSpeed = static_cast<int8_t>(1 + c % 4);
            info.cFontScale = 80;
            info.strText = CaptionText(s, c);
            vecInfos.push_back(info);
        }
        facade.SetScreenOSDInfo(s, vecInfos);
    }
}

// CPU time over the idle period, and the ticks delivered in it.
void MeasureIdle(benchmark::State &state)
{
    Flush();
    TickCounter counter;
    const double dStart = ProcessCpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(CaptionSeconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    state.counters["figure"] = (ProcessCpuSeconds() - dStart) * 1000.0;
    state.counters["ticks"] = counter.Ticks();
    state.SetLabel("ms CPU in 5 s");
}

// The live wall, shown, with its screens' scrolling captions.
void ShowCaptionWall(FyTVWallOperateWnd &facade)
{
    facade.SetShowMode(1);
    facade.resize(FacadeSize);
    BuildWall(facade, 0);
    ShowAndPaint(facade);
    ShowCaptions(facade);
}

void CaptionsOurs(benchmark::State &state)
{
    for (auto _ : state) {
        FyTVWallOperateWnd facade;
        ShowCaptionWall(facade);
        MeasureIdle(state);
    }
}

// The font our captions get on this wall, so the bare labels draw glyphs of the same size.
QFont CaptionFont()
{
    FyTVWallOperateWnd facade;
    ShowCaptionWall(facade);
    for (const QLabel *pLabel : facade.findChildren<QLabel *>()) {
        if (pLabel->inherits("UICommonMdl::QOSDShowLabel") && pLabel->isVisible())
            return pLabel->font();
    }
    return QFont();
}

void CaptionsBare(benchmark::State &state)
{
    const QFont font = CaptionFont();
    for (auto _ : state) {
        QWidget top;
        top.resize(FacadeSize);
        for (int s = 0; s < ScreenCount; ++s) {
            auto *pScreen = new QWidget(&top);
            const QSize sizeScreen(FacadeSize.width() / WallSide, FacadeSize.height() / WallSide);
            pScreen->setGeometry(QRect(
                QPoint((s % WallSide) * sizeScreen.width(), (s / WallSide) * sizeScreen.height()),
                sizeScreen));
            for (int c = 0; c < CaptionsPerScreen; ++c) {
                auto *pLabel = new TickerLabel(QString::fromStdString(CaptionText(s, c)),
                                               CaptionIntervals[c % 4], pScreen);
                pLabel->setFont(font);
                const int iLine = sizeScreen.height() / CaptionsPerScreen;
                pLabel->setGeometry(0, c * iLine, sizeScreen.width(), iLine - 2);
            }
        }
        ShowAndPaint(top);
        MeasureIdle(state);
    }
}

} // namespace

void RegisterWallBenchmarks()
{
    for (View eView : { View::Live, View::Editing }) {
        const std::string strView = ViewName(eView);
        const int iMode = eView == View::Live ? 1 : 0;
        for (int n : WallSizes) {
            const int iSteps = n >= 1024 ? 30 : 60;
            Add(strView + ".build", "ours", n, n >= 1024 ? 3 : 8,
                [eView, iMode](benchmark::State &state, const std::string &) {
                    for (auto _ : state) {
                        FyTVWallOperateWnd facade;
                        facade.SetShowMode(iMode);
                        facade.resize(FacadeSize);
                        BuildWall(facade, int(state.range(0)));
                        ShowAndPaint(facade);
                    }
                    Flush();
                    (void)eView;
                });
            Add(strView + ".build", "qt", n, n >= 1024 ? 3 : 8,
                [eView](benchmark::State &state, const std::string &) {
                    for (auto _ : state)
                        BareWall wall(eView, int(state.range(0)));
                    Flush();
                });
            Add(strView + ".render", "ours", n, 10,
                [eView](benchmark::State &state, const std::string &strCase) {
                    Render(state, strCase, CachedOurWall(eView, int(state.range(0))));
                });
            Add(strView + ".render", "qt", n, 10,
                [eView](benchmark::State &state, const std::string &strCase) {
                    Render(state, strCase, CachedBareWall(eView, int(state.range(0))));
                });
            for (bool bGroup : { false, true }) {
                const std::string strCase = strView + (bGroup ? ".drag-group" : ".drag-one");
                Add(strCase, "ours", n, iSteps,
                    [eView, bGroup](benchmark::State &state, const std::string &strInstr) {
                        DragOurs(state, strInstr, eView, bGroup);
                    });
                Add(strCase, "qt", n, iSteps,
                    [eView, bGroup](benchmark::State &state, const std::string &strInstr) {
                        DragBare(state, strInstr, eView, bGroup);
                    });
            }
            for (bool bOther : { false, true }) {
                const std::string strCase
                    = strView + (bOther ? ".click-other-screen" : ".click-select");
                Add(strCase, "ours", n, iSteps,
                    [eView, bOther](benchmark::State &state, const std::string &strInstr) {
                        OurWall &wall = CachedOurWall(eView, int(state.range(0)));
                        Click(state, strInstr, wall, bOther);
                        wall.RestoreLayout();
                    });
                Add(strCase, "qt", n, iSteps,
                    [eView, bOther](benchmark::State &state, const std::string &strInstr) {
                        Click(state, strInstr, CachedBareWall(eView, int(state.range(0))), bOther);
                    });
            }
            Add(strView + ".wheel-zoom", "ours", n, iSteps,
                [eView](benchmark::State &state, const std::string &strCase) {
                    OurWall &wall = CachedOurWall(eView, int(state.range(0)));
                    QWidget *pTarget = wall.WheelTarget();
                    const QPoint pt(pTarget->width() / 3, pTarget->height() / 3);
                    int i = 0;
                    {
                        InstructionScope scope(strCase, state);
                        for (auto _ : state) {
                            Wheel(pTarget, pt, (i++ % 2) ? -120 : 120);
                            Flush();
                        }
                    }
                    if (i % 2)
                        Wheel(pTarget, pt, -120);
                    Flush();
                });
            Add(strView + ".wheel-zoom", "qt", n, iSteps,
                [eView](benchmark::State &state, const std::string &strCase) {
                    BareWall &wall = CachedBareWall(eView, int(state.range(0)));
                    int i = 0;
                    {
                        InstructionScope scope(strCase, state);
                        for (auto _ : state) {
                            wall.Zoom((i++ % 2) ? 1.0 : 1.5);
                            Flush();
                        }
                    }
                    wall.Zoom(1.0);
                    Flush();
                });
            // Switching into this case's view and rebuilding the wall there; the way back is
            // not timed.
            Add(strView + ".mode-switch", "ours", n, 4,
                [eView, iMode](benchmark::State &state, const std::string &) {
                    OurWall wall(eView == View::Live ? View::Editing : View::Live,
                                 int(state.range(0)));
                    for (auto _ : state) {
                        RebuildFromExport(wall.Facade(), iMode);
                        Flush();
                        state.PauseTiming();
                        const bool bComplete = wall.Facade().GetScreenCount() == ScreenCount
                            && wall.Facade().GetWindowCount(WorkScreen)
                                == WindowsPerSide(int(state.range(0)))
                                    * WindowsPerSide(int(state.range(0)));
                        if (!bComplete)
                            state.SkipWithError("the rebuilt wall lost screens or windows");
                        RebuildFromExport(wall.Facade(), 1 - iMode);
                        Flush();
                        state.ResumeTiming();
                    }
                });
            Add(strView + ".mode-switch", "qt", n, 4,
                [eView](benchmark::State &state, const std::string &) {
                    const View eOther = eView == View::Live ? View::Editing : View::Live;
                    BareWall wall(eOther, int(state.range(0)));
                    for (auto _ : state) {
                        wall.Rebuild(eView);
                        Flush();
                        state.PauseTiming();
                        wall.Rebuild(eOther);
                        Flush();
                        state.ResumeTiming();
                    }
                });
            Add(strView + ".memory", "ours", n, 1,
                [iMode](benchmark::State &state, const std::string &) {
                    Memory(state, [iMode](int iWindows) {
                        auto pFacade = std::make_unique<FyTVWallOperateWnd>();
                        pFacade->SetShowMode(iMode);
                        pFacade->resize(FacadeSize);
                        BuildWall(*pFacade, iWindows);
                        ShowAndPaint(*pFacade);
                        return pFacade;
                    });
                })
                ->Repetitions(3);
            Add(strView + ".memory", "qt", n, 1,
                [eView](benchmark::State &state, const std::string &) {
                    Memory(state, [eView](int iWindows) {
                        return std::make_unique<BareWall>(eView, iWindows);
                    });
                })
                ->Repetitions(3);
        }
        for (int n : WallSizes) {
            Add(strView + ".export", "ours", n, n >= 1024 ? 50 : 200,
                [eView](benchmark::State &state, const std::string &strCase) {
                    ExportOurs(state, strCase, eView);
                });
            Add(strView + ".export", "qt", n, n >= 1024 ? 50 : 200,
                [eView](benchmark::State &state, const std::string &strCase) {
                    ExportBare(state, strCase, eView);
                });
        }
    }
    Add("live.captions-idle", "ours", 128, 1, [](benchmark::State &state, const std::string &) {
        CaptionsOurs(state);
    })->Repetitions(3);
    Add("live.captions-idle", "qt", 128, 1, [](benchmark::State &state, const std::string &) {
        CaptionsBare(state);
    })->Repetitions(3);
}

void ReleaseWalls()
{
    g_pOurWall.reset();
    g_pBareWall.reset();
}

} // namespace Bench
