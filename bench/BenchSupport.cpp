// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <valgrind/callgrind.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <unistd.h>

namespace Bench {

// Shared helpers for the benchmark cases: grid arithmetic that places screens and windows on the
// wall, event flushing, and memory, CPU and instruction measurement. Rectangles are fractions of
// their parent, and indices run row by row, so the window pickers and WindowRect agree on which
// cell an index means. The per-side count from here feeds WindowRect, GroupWindows and
// MiddleWindow.
int WindowsPerSide(int iWindows)
{
    return static_cast<int>(std::lround(std::sqrt(iWindows / double(ScreenCount))));
}

FyGUI::StructScaleRect ScreenRect(int iScreen)
{
    const int iRow = iScreen / WallSide;
    const int iCol = iScreen % WallSide;
    return FyGUI::StructScaleRect { double(iCol) / WallSide, double(iRow) / WallSide,
                                    double(iCol + 1) / WallSide, double(iRow + 1) / WallSide,
                                    true };
}

FyGUI::StructScaleRect WindowRect(int iWindow, int iPerSide)
{
    const double dCell = 1.0 / iPerSide;
    const int iRow = iWindow / iPerSide;
    const int iCol = iWindow % iPerSide;
    const double dInset = dCell * WindowInset;
    // With two windows per side the cell is 0.5 and the inset 0.05, so window 3 spans 0.55 to 0.95
    // both ways.
    return FyGUI::StructScaleRect { iCol * dCell + dInset, iRow * dCell + dInset,
                                    (iCol + 1) * dCell - dInset, (iRow + 1) * dCell - dInset,
                                    true };
}

QList<int> GroupWindows(int iPerSide)
{
    QList<int> lstWindows;
    if (iPerSide < 4) {
        for (int i = 0; i < iPerSide * iPerSide; ++i)
            lstWindows << i;
        return lstWindows;
    }
    // Four columns by two rows around the middle of the screen.
    const int iCol0 = iPerSide / 2 - 2;
    // Eight per side gives column 2 and row 3, hence windows 26 to 29 and 34 to 37.
    const int iRow0 = iPerSide / 2 - 1;
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 4; ++c)
            lstWindows << (iRow0 + r) * iPerSide + iCol0 + c;
    }
    return lstWindows;
}

int MiddleWindow(int iPerSide)
{
    // Two per side gives 3, four gives 10.
    return (iPerSide / 2) * iPerSide + iPerSide / 2;
}

void Flush()
{
    // A moved graphics item repaints in two rounds (dirty items, then the viewport's update
    // request); a widget in one.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

std::size_t ResidentBytes()
{
    // Without the trim, heap freed by an earlier wall could still count as resident and blur
    // before-and-after differences.
    malloc_trim(0);
    long lPages = 0;
    long lResident = 0;
    if (FILE *pFile = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(pFile, "%ld %ld", &lPages, &lResident) != 2)
            lResident = 0;
        std::fclose(pFile);
    }
    // The second statm field counts pages, hence the scaling; a failed read yields 0.
    return static_cast<std::size_t>(lResident) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

std::size_t HeapBytes()
{
    return mallinfo2().uordblks;
}

double ProcessCpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

InstructionScope::InstructionScope(const std::string &strCase, benchmark::State &state)
    : m_strCase(strCase)
    , m_state(state)
{
    CALLGRIND_START_INSTRUMENTATION;
    // Zeroed last, so the setup before this scope stays out of the dump.
    CALLGRIND_ZERO_STATS;
}

InstructionScope::~InstructionScope()
{
    // The dump's name carries the case and its iteration count, so the runner can divide.
    const std::string strName
        = "case=" + m_strCase + " iterations=" + std::to_string(m_state.iterations());
    // Dumped before instrumentation stops; the scope must close after the timing loop for the
    // iteration count to be final.
    CALLGRIND_DUMP_STATS_AT(strName.c_str());
    CALLGRIND_STOP_INSTRUMENTATION;
}

} // namespace Bench
