// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "BenchSupport.h"

#include "UI/TVWallOperateWnd/TVWallDefine.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// Runs the benchmarks on the offscreen platform unless the caller picked one. Google
// Benchmark's flags apply (--benchmark_filter, --benchmark_repetitions, --benchmark_format).
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    UICommonMdl::RegisterTVWallMetaTypes();
    Bench::RegisterWallBenchmarks();
    Bench::RegisterTextBenchmarks();
    Bench::RegisterWidgetBenchmarks();
#ifdef UICOMMON_BENCH_VIDEO
    Bench::RegisterVideoBenchmarks();
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::AddCustomContext("qt_version", qVersion());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Bench::ReleaseWalls();
#ifdef UICOMMON_BENCH_VIDEO
    Bench::ReleaseVideoWall();
#endif
    return 0;
}
