// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "BenchSupport.h"
#include "Walls.h"

#include "WallVideo.h"
#include "WindowVideoPlayer.h"

#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"

#include <QGuiApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

using UICommonMdl::FyTVWallOperateWnd;

namespace Bench {

namespace {

// Sixteen windows, one on each screen, each playing the gallery's 640 x 360 test picture at
// 25 frames per second into its native window while the GUI thread handles the operator.
constexpr int VideoWindows = 16;

std::unique_ptr<OurWall> g_pVideoWall;

OurWall *PlayingWall(benchmark::State &state)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("video needs a real X server (QT_QPA_PLATFORM=xcb)");
        return nullptr;
    }
    if (!Gallery::WallVideo::IsAvailable()) {
        state.SkipWithError("GStreamer does not start");
        return nullptr;
    }
    if (!g_pVideoWall) {
        g_pVideoWall = std::make_unique<OurWall>(View::Live, VideoWindows);
        Gallery::WallVideo video(&g_pVideoWall->Facade());
        video.PlayAllWindows();
        // Every window has shown frames before anything is timed.
        const QList<Gallery::WindowVideoPlayer *> players
            = g_pVideoWall->Facade().findChildren<Gallery::WindowVideoPlayer *>();
        const auto allPlaying = [&] {
            return std::all_of(players.begin(), players.end(), [](Gallery::WindowVideoPlayer *p) {
                return p->RenderedFrames() > 5;
            });
        };
        if (players.size() != VideoWindows || !QTest::qWaitFor(allPlaying, 10000)) {
            state.SkipWithError("the windows do not play");
            g_pVideoWall.reset();
            return nullptr;
        }
    }
    g_pVideoWall->RestoreLayout();
    Flush();
    return g_pVideoWall.get();
}

// Times each step on the GUI thread (the event and the repaints it causes) as the case's time;
// the slowest step goes into the counter "max_ms".
void TimeSteps(benchmark::State &state, const std::function<void(int)> &step)
{
    double dMax = 0;
    int i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step(i++);
        Flush();
        const std::chrono::duration<double, std::milli> elapsed
            = std::chrono::steady_clock::now() - start;
        dMax = std::max(dMax, elapsed.count());
        state.SetIterationTime(elapsed.count() / 1000.0);
        // The players draw on between operator events, as they would at a person's pace.
        QTest::qWait(5);
    }
    state.counters["max_ms"] = dMax;
    // The figure counts only while every window went on playing.
    const QList<Gallery::WindowVideoPlayer *> players
        = g_pVideoWall->Facade().findChildren<Gallery::WindowVideoPlayer *>();
    if (std::any_of(players.begin(), players.end(),
                    [](Gallery::WindowVideoPlayer *p) { return !p->IsPlaying(); }))
        state.SkipWithError("a window stopped playing");
}

int alternate(int i)
{
    return (i % 2 == 0) ? DragOffset : -DragOffset;
}

void DragStep(benchmark::State &state)
{
    OurWall *pWall = PlayingWall(state);
    if (!pWall)
        return;
    QWindow *pTop = pWall->TopLevel().windowHandle();
    const QPoint ptPress = pWall->WindowGrip(WorkScreen, 0);
    QTest::mousePress(pTop, Qt::LeftButton, Qt::NoModifier, ptPress);
    QPoint ptLast = ptPress + QPoint(-DragOffset, 0);
    QTest::mouseMove(pTop, ptLast);
    Flush();
    TimeSteps(state, [&](int i) {
        ptLast = ptPress + QPoint(alternate(i), 0);
        QTest::mouseMove(pTop, ptLast);
    });
    if (pWall->WindowGrip(WorkScreen, 0) == ptPress)
        state.SkipWithError("the drag did not move the window");
    QTest::mouseRelease(pTop, Qt::LeftButton, Qt::NoModifier, ptLast);
    Flush();
}

void ClickStep(benchmark::State &state)
{
    OurWall *pWall = PlayingWall(state);
    if (!pWall)
        return;
    QWindow *pTop = pWall->TopLevel().windowHandle();
    // Alternately on the windows of two neighbouring screens: each click selects a screen.
    const QPoint ptA = pWall->WindowGrip(WorkScreen, 0);
    const QPoint ptB = pWall->WindowGrip(WorkScreen + 1, 0);
    TimeSteps(state, [&](int i) {
        QTest::mouseClick(pTop, Qt::LeftButton, Qt::NoModifier, (i % 2) ? ptB : ptA);
    });
    if (pWall->Facade().GetSelectedScreenIndex() < 0)
        state.SkipWithError("the clicks selected nothing");
}

void WheelStep(benchmark::State &state)
{
    OurWall *pWall = PlayingWall(state);
    if (!pWall)
        return;
    QWidget *pTarget = pWall->WheelTarget();
    const QPoint pt(pTarget->width() / 3, pTarget->height() / 3);
    const auto wheel = [&](int iDelta) {
        QWheelEvent event(QPointF(pt), QPointF(pTarget->mapToGlobal(pt)), QPoint(),
                          QPoint(0, iDelta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(pTarget, &event);
    };
    int iSteps = 0;
    TimeSteps(state, [&](int i) {
        wheel((i % 2) ? -120 : 120);
        iSteps = i + 1;
    });
    if (iSteps % 2)
        wheel(-120);
    Flush();
}

} // namespace

void RegisterVideoBenchmarks()
{
    const auto add = [](const char *pszName, void (*fn)(benchmark::State &)) {
        benchmark::RegisterBenchmark(pszName, fn)
            ->Arg(VideoWindows)
            ->Iterations(100)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
    };
    add("live.video-drag-step/ours", &DragStep);
    add("live.video-click/ours", &ClickStep);
    add("live.video-wheel-zoom/ours", &WheelStep);
}

void ReleaseVideoWall()
{
    g_pVideoWall.reset();
}

} // namespace Bench
