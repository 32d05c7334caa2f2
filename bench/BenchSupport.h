// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/TVWallOperateWnd/TVWallDefine.h"

#include <QList>
#include <QRect>
#include <QSize>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

namespace Bench {

// The wall every TV-wall case uses: 16 single-monitor screens on a 4 x 4 grid in a
// 1920 x 1080 facade, windows spread evenly over the screens.
constexpr int WallSide = 4;
constexpr int ScreenCount = WallSide * WallSide;
constexpr QSize FacadeSize(1920, 1080);
// Each window keeps this share of its grid cell free on every side, so a dragged group has
// room to move before it meets the screen's edge.
constexpr double WindowInset = 0.1;
// A drag step moves the pointer this far from the press point, alternately right and left:
// beyond the start-drag distance, and within the room the inset leaves.
constexpr int DragOffset = 12;

// Windows per screen side for a wall of iWindows windows (64 -> 2, 256 -> 4, 1024 -> 8).
int WindowsPerSide(int iWindows);
FyGUI::StructScaleRect ScreenRect(int iScreen);
FyGUI::StructScaleRect WindowRect(int iWindow, int iPerSide);
// The windows a group drag moves: up to 8 neighbours in the middle of a screen (a screen of a
// 64-window wall holds only 4).
QList<int> GroupWindows(int iPerSide);
// The window a single drag or a click takes: one in the middle of its screen.
int MiddleWindow(int iPerSide);
// The screen the interactive cases work on: one inside the wall.
constexpr int WorkScreen = 5;

// Delivers every posted event, including the repaints they cause, as the event loop would
// before the next frame.
void Flush();

// Resident memory of the process in bytes, after returning freed heap to the system.
std::size_t ResidentBytes();
// Heap bytes in use.
std::size_t HeapBytes();
// CPU time used by the process so far, in seconds.
double ProcessCpuSeconds();

void RegisterWallBenchmarks();
void RegisterTextBenchmarks();
void RegisterWidgetBenchmarks();
// The live wall with sixteen playing windows (built with GStreamer; runs under X11 only).
void RegisterVideoBenchmarks();
void ReleaseVideoWall();
// Deletes the walls the cases keep between them, before the application goes.
void ReleaseWalls();

// Counts instructions of the timed part of a case when the program runs under callgrind
// (run-benchmarks.sh does that for the fast cases); does nothing otherwise.
class InstructionScope
{
public:
    InstructionScope(const std::string &strCase, benchmark::State &state);
    ~InstructionScope();
    Q_DISABLE_COPY(InstructionScope)

private:
    std::string m_strCase;
    benchmark::State &m_state;
};

} // namespace Bench
