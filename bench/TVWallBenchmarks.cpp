// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "BenchSupport.h"
#include "Walls.h"

#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <valgrind/callgrind.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using UICommonMdl::FyTVWallOperateWnd;

namespace Bench {

namespace {

// The interactive cases, render and memory run to 1024 windows: at 4096 a window is 24 x 13
// pixels, the points the cases press fall on its title buttons (a group drag or a resize then
// does not take), and a memory case takes 13 s per repetition. Building, deleting, the mode
// switches and the exports also run at 4096, where they show how the wall grows.
const int WallSizes[] = { 64, 256, 1024 };
const int ScaleSizes[] = { 64, 256, 1024, 4096 };
constexpr int LargestWall = 4096;

// One wall of each kind stays built between the cases that only look at it or move it back.
std::unique_ptr<OurWall> g_pOurWall;
std::unique_ptr<BareWall> g_pBareWall;

// Rebuilds the wall only when the view or the window count differs from the last request. The
// reference is good until a request for another view or size, or until ReleaseWalls. Registration
// keeps cases of one view and size together, so most of them find their wall ready.
OurWall &CachedOurWall(View eView, int iWindows)
{
    if (!g_pOurWall || g_pOurWall->GetView() != eView || g_pOurWall->Windows() != iWindows) {
        // Destroying the old wall first keeps two large walls from being alive at once; the
        // assignment alone would build the new one before deleting the old.
        g_pOurWall.reset();
        g_pOurWall = std::make_unique<OurWall>(eView, iWindows);
    }
    return *g_pOurWall;
}

BareWall &CachedBareWall(View eView, int iWindows, Frame eFrame = Frame::Frameless)
{
    if (!g_pBareWall || g_pBareWall->GetView() != eView || g_pBareWall->Windows() != iWindows
        || g_pBareWall->GetFrame() != eFrame) {
        g_pBareWall.reset();
        g_pBareWall = std::make_unique<BareWall>(eView, iWindows, eFrame);
    }
    return *g_pBareWall;
}

// Seconds per iteration of the slow cases at each size, so the largest wall can be left out
// when the smaller ones predict it would take minutes (a delete that grows with the cube of the
// window count would stall the whole run).
QHash<QString, double> g_mapSeconds;
constexpr double SlowestIteration = 30.0;

QString SecondsKey(const std::string &strCase, int iSize)
{
    return QString::fromStdString(strCase) + "/" + QString::number(iSize);
}

// strCase is "<case>/<side>/<size>"; false (the case skipped with its reason) when the two
// smaller sizes predict more than SlowestIteration seconds for this one.
bool WorthRunning(benchmark::State &state, const std::string &strCase)
{
    const int iSize = int(state.range(0));
    const std::string strStem = strCase.substr(0, strCase.rfind('/'));
    const double dQuarter = g_mapSeconds.value(SecondsKey(strStem, iSize / 4), -1);
    const double dSixteenth = g_mapSeconds.value(SecondsKey(strStem, iSize / 16), -1);
    if (dQuarter <= 0 || dSixteenth <= 0)
        return true;
    const double dExponent = std::max(1.0, std::log(dQuarter / dSixteenth) / std::log(4.0));
    const double dPredicted = dQuarter * std::pow(4.0, dExponent);
    if (dPredicted <= SlowestIteration)
        return true;
    const std::string strReason
        = "skipped: " + std::to_string(int(dPredicted)) + " s predicted from the smaller walls";
    state.SkipWithError(strReason.c_str());
    return false;
}

void RecordSeconds(const std::string &strCase, double dSeconds, int iIterations)
{
    const std::string strStem = strCase.substr(0, strCase.rfind('/'));
    const int iSize = std::stoi(strCase.substr(strCase.rfind('/') + 1));
    if (iIterations > 0)
        g_mapSeconds.insert(SecondsKey(strStem, iSize), dSeconds / iIterations);
}

using CaseFn = std::function<void(benchmark::State &, const std::string &)>;

// Registers "<case>/<side>/<size>"; under callgrind a case runs a tenth of its iterations.
// The largest walls run fewer repetitions.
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
    if (iSize >= LargestWall)
        pBench->Repetitions(3);
    return pBench;
}

// Iterations of the slow cases: building, deleting, switching.
int SlowIterations(int iSize, int iSmall)
{
    if (iSize >= LargestWall)
        return 1;
    return iSize >= 1024 ? 2 : iSmall;
}

int Alternate(int i)
{
    return (i % 2 == 0) ? DragOffset : -DragOffset;
}

// The steps of a resize alternate between two widths that both stay wider than the window was.
int AlternateGrowth(int i)
{
    return (i % 2 == 0) ? DragOffset / 3 : DragOffset;
}

enum class Gesture { MoveOne, MoveGroup, Resize };

const char *GestureName(Gesture eGesture)
{
    switch (eGesture) {
    case Gesture::MoveOne:
        return ".drag-one";
    case Gesture::MoveGroup:
        return ".drag-group";
    case Gesture::Resize:
        return ".resize";
    }
    return "";
}

// Selects the group the drag moves: ours by a rubber band in multiple selection (windows of a
// 1024-window editing wall are too small to click outside their title bars); the bare wall's
// selection is set directly.
bool SelectGroup(OurWall &wall, const QList<int> &lstWindows)
{
    FyTVWallOperateWnd &facade = wall.Facade();
    QWindow *pWindow = wall.TopLevel().windowHandle();
    facade.SetWindowSelectionMode(FyTVWallOperateWnd::MultiSelection);
    const QPoint ptFrom = wall.WindowGrip(WorkScreen, lstWindows.first());
    const QPoint ptTo = wall.WindowGrip(WorkScreen, lstWindows.last());
    QTest::mousePress(pWindow, Qt::LeftButton, Qt::NoModifier, ptFrom);
    for (int k = 1; k <= 4; ++k)
        QTest::mouseMove(pWindow, ptFrom + (ptTo - ptFrom) * k / 4);
    QTest::mouseRelease(pWindow, Qt::LeftButton, Qt::NoModifier, ptTo);
    Flush();
    return facade.GetSelectedWindowIndexs().size() == lstWindows.size();
}

bool SelectGroup(BareWall &wall, const QList<int> &lstWindows)
{
    wall.SelectGroup(lstWindows);
    return true;
}

// A drag on either wall, driven by the same mouse events through the top-level QWindow: press,
// one untimed move that starts the drag, then timed moves alternating between two points,
// each followed by the repaint it causes.
template<class Wall>
void Drag(benchmark::State &state, const std::string &strCase, Wall &wall, Gesture eGesture)
{
    wall.RestoreLayout();
    const int iPerSide = WindowsPerSide(wall.Windows());
    const QList<int> lstWindows = eGesture == Gesture::MoveGroup
        ? GroupWindows(iPerSide)
        : QList<int> { MiddleWindow(iPerSide) };
    if (eGesture == Gesture::MoveGroup && !SelectGroup(wall, lstWindows)) {
        state.SkipWithError("the rubber band did not select the group");
        wall.RestoreLayout();
        return;
    }
    QWindow *pWindow = wall.TopLevel().windowHandle();
    const bool bResize = eGesture == Gesture::Resize;
    const QPoint ptPress = bResize ? wall.ResizeGrip(WorkScreen, lstWindows.first())
                                   : wall.WindowGrip(WorkScreen, lstWindows.first());
    const QSizeF sizeBefore = wall.WindowSize(WorkScreen, lstWindows.first());
    // A group moves as one: its last window must move with the one the pointer holds.
    const QPoint ptLastWindow = wall.WindowGrip(WorkScreen, lstWindows.last());
    QTest::mousePress(pWindow, Qt::LeftButton, Qt::NoModifier, ptPress);
    Flush();
    QPoint ptLast = ptPress + QPoint(bResize ? DragOffset : -DragOffset, 0);
    QTest::mouseMove(pWindow, ptLast);
    Flush();
    int i = 0;
    {
        InstructionScope scope(strCase, state);
        for (auto _ : state) {
            ptLast = ptPress + QPoint(bResize ? AlternateGrowth(i) : Alternate(i), 0);
            ++i;
            QTest::mouseMove(pWindow, ptLast);
            Flush();
        }
    }
    const bool bMoved = wall.WindowGrip(WorkScreen, lstWindows.first()) != ptPress
        && (lstWindows.size() == 1
            || wall.WindowGrip(WorkScreen, lstWindows.last()) != ptLastWindow);
    QTest::mouseRelease(pWindow, Qt::LeftButton, Qt::NoModifier, ptLast);
    Flush();
    // The facade stores a resized window's rectangle when the button comes up.
    const QSizeF sizeAfter = wall.WindowSize(WorkScreen, lstWindows.first());
    if (bResize && sizeAfter.width() <= sizeBefore.width() + 1) {
        const std::string strWhy = "the drag did not resize the window ("
            + std::to_string(sizeBefore.width()) + " -> " + std::to_string(sizeAfter.width())
            + " px)";
        state.SkipWithError(strWhy.c_str());
    } else if (!bResize && !bMoved) {
        state.SkipWithError("the drag did not move the window or the whole group");
    }
    wall.RestoreLayout();
}

// The last click must have selected its window, or the case measured something else.
bool ClickSelected(OurWall &wall, int, int iWindow)
{
    return wall.Facade().GetSelectedWindowIndexs() == QList<int> { iWindow };
}

bool ClickSelected(BareWall &wall, int iScreen, int iWindow)
{
    return wall.IsSelected(iScreen, iWindow);
}

// Clicks alternately on two windows: neighbours on one screen, or on two neighbouring screens.
template<class Wall>
void Click(benchmark::State &state, const std::string &strCase, Wall &wall, bool bOtherScreen)
{
    wall.RestoreLayout();
    const int iPerSide = WindowsPerSide(int(state.range(0)));
    const int iWindowA = MiddleWindow(iPerSide);
    const int iWindowB = bOtherScreen ? iWindowA : iWindowA - 1;
    const int iScreenB = bOtherScreen ? WorkScreen + 1 : WorkScreen;
    const QPoint ptA = wall.WindowGrip(WorkScreen, iWindowA);
    const QPoint ptB = wall.WindowGrip(iScreenB, iWindowB);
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
    const bool bLastA = i % 2 == 1;
    if (!ClickSelected(wall, bLastA ? WorkScreen : iScreenB, bLastA ? iWindowA : iWindowB))
        state.SkipWithError("the clicks did not select the window");
    wall.RestoreLayout();
}

// Sends one wheel event straight to the target and returns when it has been handled. The angle
// delta is in eighths of a degree, so 120 is one notch of 15 degrees, and its sign gives the
// direction.
void Wheel(QWidget *pTarget, const QPoint &pt, int iDelta)
{
    QWheelEvent event(QPointF(pt), QPointF(pTarget->mapToGlobal(pt)), QPoint(), QPoint(0, iDelta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pTarget, &event);
}

// A wheel step (alternately in and out) on the widget each wall zooms on.
template<class Wall> void WheelZoom(benchmark::State &state, const std::string &strCase, Wall &wall)
{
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
}

// Steps that come faster than a frame, as a free-spinning wheel or a touchpad sends them: a
// burst of four steps in one direction (the next burst goes back), then the wall laid out and
// painted. Ours merges the steps of a burst (SetWheelZoomCoalescingEnabled); the bare wall lays
// out every step. The layout is read inside the timed part, so the merged steps' work is paid.
constexpr int BurstSteps = 4;

void SettleZoom(OurWall &wall)
{
    wall.Facade().GetTVWallRect();
}

void SettleZoom(BareWall &) { }

template<class Wall> void PrepareBurst(Wall &, bool) { }

void PrepareBurst(OurWall &wall, bool bOn)
{
    wall.Facade().SetWheelZoomCoalescingEnabled(bOn);
}

template<class Wall> void ZoomBurst(benchmark::State &state, const std::string &strCase, Wall &wall)
{
    QWidget *pTarget = wall.WheelTarget();
    const QPoint pt(pTarget->width() / 3, pTarget->height() / 3);
    PrepareBurst(wall, true);
    int i = 0;
    {
        InstructionScope scope(strCase, state);
        for (auto _ : state) {
            const int iDelta = (i++ % 2) ? -120 : 120;
            for (int iStep = 0; iStep < BurstSteps; ++iStep)
                Wheel(pTarget, pt, iDelta);
            SettleZoom(wall);
            Flush();
        }
    }
    if (i % 2) {
        for (int iStep = 0; iStep < BurstSteps; ++iStep)
            Wheel(pTarget, pt, -120);
    }
    SettleZoom(wall);
    PrepareBurst(wall, false);
    Flush();
}

template<class Wall> void Render(benchmark::State &state, const std::string &strCase, Wall &wall)
{
    // The image is allocated once, outside the measured scope, so only painting counts. Each pass
    // draws the whole wall over the previous picture.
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

// Both containers are created anew in each iteration, so allocating and freeing the records is
// part of the figure, as it is in ExportBare.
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

// Gives the cost of filling the same record types from plain vectors. The contents come from our
// wall, read before timing starts, so both sides export the same screens, windows and sources, and
// the timed loop asks nothing of the widget.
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
                // The position in the vector serves as the window's index and as its key in the
                // source map, so the two outputs agree with each other.
                window.iWindowIndex = int(w);
                window.iZOrder = plain.iZ;
                window.iLeft = plain.iLeft;
                window.iTop = plain.iTop;
                window.iRight = plain.iRight;
                window.iBottom = plain.iBottom;
                // The first source is also stored in the window record itself, while the full list
                // goes into the map. Without sources, front() would be undefined, hence the test.
                window.bHasSource = !plain.vecSources.empty();
                if (window.bHasSource)
                    window.struSource = plain.vecSources.front();
                scene.vecWindows.push_back(window);
                // Indexing creates the entry, so a window without sources still appears in the map
                // with an empty list.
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

// Moves a wall into another mode the way a client would: export everything, switch, then add the
// screens and windows again. The reading has to come before SetShowMode, because the rebuild adds
// every record afresh and takes nothing from the wall after the switch.
void RebuildFromExport(FyTVWallOperateWnd &facade, int iMode)
{
    std::vector<MorrowLogic::tagVideoWallScene> vecScenes;
    facade.GetLocalSceneInfo(vecScenes);
    std::vector<FyGUI::StructScaleRect> vecScreens;
    // Rectangles and scenes are matched by position, so the wall must report at least as many
    // screens as the export has scenes.
    for (int s = 0; s < facade.GetScreenCount(); ++s) {
        FyGUI::StructScaleRect rect;
        facade.GetScreenScale(s, rect);
        vecScreens.push_back(rect);
    }
    facade.SetShowMode(iMode);
    facade.SetTVWallGridCount(WallSide, WallSide);
    for (size_t s = 0; s < vecScenes.size(); ++s) {
        // The windows go to the index AddScreen returns, not to s, so the rebuild follows whatever
        // number the wall gives the new screen.
        const int iScreen = facade.AddScreen(
            vecScreens[s], QVariant(QString::fromStdString(vecScenes[s].strScreenData)));
        for (const auto &window : vecScenes[s].vecWindows) {
            // Exported edges are whole numbers on a grid of 8192 units, while OpenWindow takes
            // fractions: an edge at 2048 becomes 0.25.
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
    // The elapsed time of this case means little, since building and measuring share the loop. The
    // result is in the counters, and if the loop ran more than once the last pass would stand.
    const int iWindows = int(state.range(0));
    // Builds a wall of n windows and reports how much both memory figures grew. The wall lives
    // until the lambda returns, so it is still there at the second reading and gone before the
    // next call takes its first.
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
        // Clears what the warm-up wall left in the event queue, so that it is not charged to the
        // first measurement.
        Flush();
        measure(0, rssEmpty, heapEmpty);
        measure(iWindows, rssFull, heapFull);
    }
    // Subtracting the wall without windows leaves the windows' own share: 10 MiB full against 2
    // MiB empty with 64 windows is 8192 KiB / 64 = 128 KiB each. Doubles let the difference go
    // below zero.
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
    // The timer's id need not be kept, because QObject stops its timers when it is destroyed.
    // Ticking begins at once, before the label is shown.
    TickerLabel(const QString &strText, int iInterval, QWidget *parent)
        : QLabel(strText, parent)
    {
        startTimer(iInterval, Qt::CoarseTimer);
    }

protected:
    // Scrolling shifts the pixels already on screen and repaints only the uncovered column at the
    // right, which makes this a low reference cost for a tick.
    void timerEvent(QTimerEvent *) override { scroll(-1, 0); }
};

// Counts the timer ticks that reach captions, so a figure that drops ticks shows it.
class TickCounter : public QObject
{
public:
    // A filter on the application object sees the events of every object in the main thread, so no
    // label has to be registered. Qt drops the filter when the counter is destroyed.
    TickCounter() { QCoreApplication::instance()->installEventFilter(this); }
    int Ticks() const { return m_iTicks; }

protected:
    bool eventFilter(QObject *pObject, QEvent *pEvent) override
    {
        // The name test accepts subclasses too. TickerLabel declares no meta-object of its own and
        // answers with that of QLabel, so both sides are counted by the same rule.
        if (pEvent->type() == QEvent::Timer && pObject->inherits("QLabel"))
            ++m_iTicks;
        // Returning false passes the event on; true would swallow the ticks being counted.
        return false;
    }

private:
    int m_iTicks = 0;
};

// With 16 screens this makes 128 captions, the size the idle cases are registered with.
constexpr int CaptionsPerScreen = 8;
constexpr int CaptionSeconds = 5;
// Timer periods in milliseconds for the bare labels. Entry c % 4 belongs to the caption to which
// ShowCaptions gives scroll speed 1 + c % 4, so the two have to change together.
const int CaptionIntervals[] = { 42, 20, 15, 13 };

// Numbers run on across the screens: caption 2 of screen 5 is camera 5 * 8 + 2 + 1 = 43, lane 3.
// Both sides use this text, so they draw the same glyphs.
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
            // Eight bands of 1024 units fill the height of 8192, each ending 64 units early to
            // leave a gap; the last runs from 7168 to 8128.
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
    // Precise: a coarse single shot may end the window up to 5 % early or late.
    QTimer::singleShot(CaptionSeconds * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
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

// Building the wall falls inside the iteration and its elapsed time, but the reported figure
// starts only in MeasureIdle.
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
    // A complete wall is built just to read the font and is destroyed on return. Only a visible
    // caption is taken, and if there is none the application's default font is used.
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
    // Fetched before the loop, so our wall and its timers are gone when the bare labels are
    // measured.
    const QFont font = CaptionFont();
    for (auto _ : state) {
        QWidget top;
        top.resize(FacadeSize);
        for (int s = 0; s < ScreenCount; ++s) {
            auto *pScreen = new QWidget(&top);
            // Each screen is 480 x 270, so a caption line is 270 / 8 = 33 pixels with the fraction
            // dropped, and its label is 31 high. The children belong to their parents and go with
            // the top widget.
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

enum class Deletion { EachWindow, AllWindows, AllScreens };

const char *DeletionName(Deletion eDeletion)
{
    switch (eDeletion) {
    case Deletion::EachWindow:
        return ".delete-each-window";
    case Deletion::AllWindows:
        return ".delete-all-windows";
    case Deletion::AllScreens:
        return ".delete-all-screens";
    }
    return "";
}

int WindowCount(const FyTVWallOperateWnd &facade)
{
    int iCount = 0;
    for (int s = 0; s < facade.GetScreenCount(); ++s)
        iCount += facade.GetWindowCount(s);
    return iCount;
}

void Delete(OurWall &wall, Deletion eDeletion)
{
    FyTVWallOperateWnd &facade = wall.Facade();
    switch (eDeletion) {
    case Deletion::EachWindow:
        // The first window of each screen each time: every later window moves down one index.
        for (int s = 0; s < facade.GetScreenCount(); ++s) {
            while (facade.GetWindowCount(s) > 0 && facade.DeleteWindow(s, 0)) { }
        }
        break;
    case Deletion::AllWindows:
        facade.DeleteAllWindows();
        break;
    case Deletion::AllScreens:
        facade.DeleteAllScreen();
        break;
    }
}

void Delete(BareWall &wall, Deletion eDeletion)
{
    switch (eDeletion) {
    case Deletion::EachWindow:
        wall.DeleteEachWindow();
        break;
    case Deletion::AllWindows:
        wall.DeleteAllWindows();
        break;
    case Deletion::AllScreens:
        wall.DeleteAllScreens();
        break;
    }
}

int WindowCount(const OurWall &wall)
{
    return WindowCount(wall.Facade());
}

int WindowCount(const BareWall &wall)
{
    return wall.WindowCount();
}

// Deleting the windows of a shown and painted wall, with the repaint that follows; the wall is
// built before and destroyed after each timed delete.
template<class Wall>
void Deletes(benchmark::State &state, const std::string &strCase, View eView, Deletion eDeletion)
{
    if (!WorthRunning(state, strCase))
        return;
    QElapsedTimer timer;
    qint64 iNanoseconds = 0;
    int iRuns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto pWall = std::make_unique<Wall>(eView, int(state.range(0)));
        state.ResumeTiming();
        timer.start();
        Delete(*pWall, eDeletion);
        Flush();
        iNanoseconds += timer.nsecsElapsed();
        ++iRuns;
        state.PauseTiming();
        if (WindowCount(*pWall) != 0)
            state.SkipWithError("the delete left windows on the wall");
        pWall.reset();
        Flush();
        state.ResumeTiming();
    }
    RecordSeconds(strCase, iNanoseconds * 1e-9, iRuns);
}

// True while the loop has an iteration after the current one (the undo of a step is then worth
// doing).
bool MoreIterations(const benchmark::State &state)
{
    return state.iterations() + 1 < state.max_iterations;
}

void BuildOurs(benchmark::State &state, int iMode)
{
    for (auto _ : state) {
        FyTVWallOperateWnd facade;
        facade.SetShowMode(iMode);
        facade.resize(FacadeSize);
        BuildWall(facade, int(state.range(0)));
        ShowAndPaint(facade);
    }
    Flush();
}

void ModeSwitchOurs(benchmark::State &state, View eView)
{
    const int iMode = eView == View::Live ? 1 : 0;
    const int iPerSide = WindowsPerSide(int(state.range(0)));
    OurWall wall(eView == View::Live ? View::Editing : View::Live, int(state.range(0)));
    for (auto _ : state) {
        RebuildFromExport(wall.Facade(), iMode);
        Flush();
        state.PauseTiming();
        const bool bComplete = wall.Facade().GetScreenCount() == ScreenCount
            && wall.Facade().GetWindowCount(WorkScreen) == iPerSide * iPerSide;
        if (!bComplete)
            state.SkipWithError("the rebuilt wall lost screens or windows");
        if (MoreIterations(state)) {
            RebuildFromExport(wall.Facade(), 1 - iMode);
            Flush();
        }
        state.ResumeTiming();
    }
}

void ModeSwitchBare(benchmark::State &state, View eView)
{
    const View eOther = eView == View::Live ? View::Editing : View::Live;
    BareWall wall(eOther, int(state.range(0)));
    for (auto _ : state) {
        wall.Rebuild(eView);
        Flush();
        state.PauseTiming();
        if (MoreIterations(state)) {
            wall.Rebuild(eOther);
            Flush();
        }
        state.ResumeTiming();
    }
}

std::unique_ptr<FyTVWallOperateWnd> ShownFacade(int iMode, int iWindows)
{
    auto pFacade = std::make_unique<FyTVWallOperateWnd>();
    pFacade->SetShowMode(iMode);
    pFacade->resize(FacadeSize);
    BuildWall(*pFacade, iWindows);
    ShowAndPaint(*pFacade);
    return pFacade;
}

// The cases of one view at one wall size, ours beside its baselines: "qt" is the frameless
// bare wall (live) or the bare scene (editing), "titled" the bare live wall whose sub-windows
// keep Qt's own title bar and frame.
void RegisterWallSize(View eView, int n)
{
    const std::string strView = ViewName(eView);
    const int iMode = eView == View::Live ? 1 : 0;
    const bool bLive = eView == View::Live;
    const bool bInteractive = n <= 1024;
    const int iBuilds = n >= LargestWall ? 1 : (n >= 1024 ? 3 : 8);
    Add(strView + ".build", "ours", n, iBuilds,
        [iMode](benchmark::State &state, const std::string &) { BuildOurs(state, iMode); });
    Add(strView + ".build", "qt", n, iBuilds,
        [eView](benchmark::State &state, const std::string &) {
            for (auto _ : state)
                BareWall wall(eView, int(state.range(0)));
            Flush();
        });
    if (bLive) {
        Add(strView + ".build", "titled", n, iBuilds,
            [eView](benchmark::State &state, const std::string &) {
                for (auto _ : state)
                    BareWall wall(eView, int(state.range(0)), Frame::Titled);
                Flush();
            });
    }
    if (bInteractive) {
        const int iSteps = n >= 1024 ? 30 : 60;
        Add(strView + ".render", "ours", n, 10,
            [eView](benchmark::State &state, const std::string &strCase) {
                Render(state, strCase, CachedOurWall(eView, int(state.range(0))));
            });
        Add(strView + ".render", "qt", n, 10,
            [eView](benchmark::State &state, const std::string &strCase) {
                Render(state, strCase, CachedBareWall(eView, int(state.range(0))));
            });
        if (bLive) {
            Add(strView + ".render", "titled", n, 10,
                [eView](benchmark::State &state, const std::string &strCase) {
                    Render(state, strCase,
                           CachedBareWall(eView, int(state.range(0)), Frame::Titled));
                });
        }
        for (Gesture eGesture : { Gesture::MoveOne, Gesture::MoveGroup, Gesture::Resize }) {
            const std::string strCase = strView + GestureName(eGesture);
            Add(strCase, "ours", n, iSteps,
                [eView, eGesture](benchmark::State &state, const std::string &strInstr) {
                    Drag(state, strInstr, CachedOurWall(eView, int(state.range(0))), eGesture);
                });
            Add(strCase, "qt", n, iSteps,
                [eView, eGesture](benchmark::State &state, const std::string &strInstr) {
                    Drag(state, strInstr, CachedBareWall(eView, int(state.range(0))), eGesture);
                });
        }
        for (bool bOther : { false, true }) {
            const std::string strCase
                = strView + (bOther ? ".click-other-screen" : ".click-select");
            Add(strCase, "ours", n, iSteps,
                [eView, bOther](benchmark::State &state, const std::string &strInstr) {
                    Click(state, strInstr, CachedOurWall(eView, int(state.range(0))), bOther);
                });
            Add(strCase, "qt", n, iSteps,
                [eView, bOther](benchmark::State &state, const std::string &strInstr) {
                    Click(state, strInstr, CachedBareWall(eView, int(state.range(0))), bOther);
                });
        }
        Add(strView + ".wheel-zoom", "ours", n, iSteps,
            [eView](benchmark::State &state, const std::string &strCase) {
                WheelZoom(state, strCase, CachedOurWall(eView, int(state.range(0))));
            });
        Add(strView + ".wheel-zoom", "qt", n, iSteps,
            [eView](benchmark::State &state, const std::string &strCase) {
                WheelZoom(state, strCase, CachedBareWall(eView, int(state.range(0))));
            });
        if (eView == View::Live) {
            Add(strView + ".zoom-burst", "ours", n, iSteps,
                [eView](benchmark::State &state, const std::string &strCase) {
                    ZoomBurst(state, strCase, CachedOurWall(eView, int(state.range(0))));
                });
            Add(strView + ".zoom-burst", "qt", n, iSteps,
                [eView](benchmark::State &state, const std::string &strCase) {
                    ZoomBurst(state, strCase, CachedBareWall(eView, int(state.range(0))));
                });
        }
    }
    const int iExports = n >= LargestWall ? 20 : (n >= 1024 ? 50 : 200);
    Add(strView + ".export", "ours", n, iExports,
        [eView](benchmark::State &state, const std::string &strCase) {
            ExportOurs(state, strCase, eView);
        });
    Add(strView + ".export", "qt", n, iExports,
        [eView](benchmark::State &state, const std::string &strCase) {
            ExportBare(state, strCase, eView);
        });
    // The cached walls go before the cases that build their own.
    Add(strView + ".mode-switch", "ours", n, SlowIterations(n, 4),
        [eView](benchmark::State &state, const std::string &) {
            ReleaseWalls();
            ModeSwitchOurs(state, eView);
        });
    Add(strView + ".mode-switch", "qt", n, SlowIterations(n, 4),
        [eView](benchmark::State &state, const std::string &) { ModeSwitchBare(state, eView); });
    if (bInteractive) {
        Add(strView + ".memory", "ours", n, 1,
            [iMode](benchmark::State &state, const std::string &) {
                Memory(state, [iMode](int iWindows) { return ShownFacade(iMode, iWindows); });
            })
            ->Repetitions(3);
        Add(strView + ".memory", "qt", n, 1, [eView](benchmark::State &state, const std::string &) {
            Memory(state,
                   [eView](int iWindows) { return std::make_unique<BareWall>(eView, iWindows); });
        })->Repetitions(3);
        if (bLive) {
            Add(strView + ".memory", "titled", n, 1,
                [eView](benchmark::State &state, const std::string &) {
                    Memory(state, [eView](int iWindows) {
                        return std::make_unique<BareWall>(eView, iWindows, Frame::Titled);
                    });
                })
                ->Repetitions(3);
        }
    }
    for (Deletion eDeletion :
         { Deletion::EachWindow, Deletion::AllWindows, Deletion::AllScreens }) {
        const std::string strCase = strView + DeletionName(eDeletion);
        Add(strCase, "ours", n, SlowIterations(n, 5),
            [eView, eDeletion](benchmark::State &state, const std::string &strInstr) {
                Deletes<OurWall>(state, strInstr, eView, eDeletion);
            });
        Add(strCase, "qt", n, SlowIterations(n, 5),
            [eView, eDeletion](benchmark::State &state, const std::string &strInstr) {
                Deletes<BareWall>(state, strInstr, eView, eDeletion);
            });
    }
}

} // namespace

void RegisterWallBenchmarks()
{
    for (View eView : { View::Live, View::Editing }) {
        for (int n : ScaleSizes)
            RegisterWallSize(eView, n);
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
    // These pointers are globals, so without this the widgets would be destroyed after main
    // returns, when the QApplication they need is gone. With nothing cached the calls do nothing.
    g_pOurWall.reset();
    g_pBareWall.reset();
}

} // namespace Bench
