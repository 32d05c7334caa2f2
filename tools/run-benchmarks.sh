#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2027 UICommonModule contributors
# Builds the benchmarks in release mode (build-bench/), runs them on the offscreen platform and
# prints the report table (case, size, our median, the bare-Qt baseline's median, the ratio, the
# second baseline where there is one, and instruction counts of the fast cases measured under
# callgrind), the cost per window of the cases that must grow linearly, then every target with
# its measured figure and "met" or "missed" (the targets are listed in
# bench/report/BenchReport.cpp).
#   UICOMMON_BENCH_REPETITIONS  repeated runs per case, medians reported (default 5; the
#                               4096-window walls, memory and captions run 3)
#   UICOMMON_BENCH_FILTER       Google Benchmark filter (default: every case)
#   UICOMMON_BENCH_INSTRUCTIONS 0 skips the callgrind pass
#   UICOMMON_BENCH_VIDEO        0 skips the video cases (run under Xvfb when it is installed)
# Results land in build-bench/results/ (results.json, video.json, instructions.tsv, table.md,
# growth.md, targets.md, growth.png).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
export CCACHE_BASEDIR="$root"
export QT_QPA_PLATFORM=offscreen
export LC_ALL=C.UTF-8
jobs=$(( $(nproc) < 6 ? $(nproc) : 6 ))
started=$(date +%s)
repetitions=${UICOMMON_BENCH_REPETITIONS:-5}
filter=${UICOMMON_BENCH_FILTER:-.}
out=build-bench/results
bin=build-bench/bin

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DUICOMMON_BUILD_TESTS=OFF \
    -DUICOMMON_BUILD_EXAMPLES=OFF -DUICOMMON_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build-bench -j "$jobs" --target uicommon-bench uicommon-bench-report uicommon_skin \
    >/dev/null
mkdir -p "$out"
rm -f "$out"/callgrind.out.*

# The video cases need a real X server: they run in a pass of their own under Xvfb (set
# UICOMMON_BENCH_VIDEO=0 to leave them out) and are left out of the offscreen pass.
video=
if [[ ${UICOMMON_BENCH_VIDEO:-1} != 0 ]] && command -v Xvfb >/dev/null \
    && "$bin/uicommon-bench" --benchmark_list_tests --benchmark_filter="$filter" 2>/dev/null \
        | grep -q video; then
    video=$out/video.json
fi
rm -f "$out/video.json"
offscreen_filter=$filter
if [[ -n $video && $filter == . ]]; then offscreen_filter=-video; fi

echo "Running the benchmarks ($repetitions runs per case; console output in $out/console.txt)" >&2
"$bin/uicommon-bench" --benchmark_filter="$offscreen_filter" \
    --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/results.json" --benchmark_out_format=json \
    >"$out/console.txt" 2>"$out/stderr.txt"
if [[ -n $video ]]; then
    echo "Running the video cases under Xvfb" >&2
    # Every video case, whichever of them the filter named: the other cases stay offscreen.
    tools/with-xserver.sh env QT_QPA_PLATFORM=xcb "$bin/uicommon-bench" \
        --benchmark_filter=video --benchmark_repetitions="$repetitions" \
        --benchmark_report_aggregates_only=true --benchmark_out="$video" \
        --benchmark_out_format=json >"$out/video-console.txt" 2>"$out/video-stderr.txt" \
        || { echo "The video pass failed (see $out/video-stderr.txt)" >&2; video=; }
fi
json=$out/results.json${video:+,$video}

: >"$out/instructions.tsv"
if [[ ${UICOMMON_BENCH_INSTRUCTIONS:-1} != 0 ]] && command -v valgrind >/dev/null; then
    echo "Counting instructions of the fast cases under callgrind" >&2
    # The interactive steps, the exports up to 1024 windows (a 4096-window wall takes minutes to
    # build under callgrind), text, QR and widgets.
    fast='(drag|click|wheel|resize)|export/[a-z]+/(64|256|1024)/|^text\.|^qr\.|^widget\.'
    if [[ $filter != . ]]; then fast="$filter"; fi
    valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out/callgrind.out" \
        "$bin/uicommon-bench" --benchmark_filter="$fast" --benchmark_repetitions=1 \
        --benchmark_min_time=0.05 >"$out/callgrind-console.txt" 2>"$out/callgrind-stderr.txt"
    # Each dump covers one case's timed loop: "case=<name> iterations=<n>" and its total.
    for dump in "$out"/callgrind.out.*; do
        [[ -e $dump ]] || continue
        awk '/^desc: Trigger: Client Request: case=/ {
                 for (i = 1; i <= NF; ++i) {
                     if ($i ~ /^case=/) name = substr($i, 6)
                     if ($i ~ /^iterations=/) n = substr($i, 12)
                 }
             }
             /^summary:/ { total = $2 }
             END { if (name != "" && n > 0) printf "%s\t%.0f\n", name, total / n }' \
            "$dump" >>"$out/instructions.tsv"
    done
fi

"$bin/uicommon-bench-report" table "$json" "$out/instructions.tsv" >"$out/table.md" 2>/dev/null
"$bin/uicommon-bench-report" growth "$json" >"$out/growth.md" 2>/dev/null
"$bin/uicommon-bench-report" targets "$json" "$out/instructions.tsv" >"$out/targets.md" \
    2>/dev/null
bench/plot-growth.sh "$out/results.json" "$out/growth.png"
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
qt=$(sed -n 's/.*"qt_version": "\(.*\)".*/\1/p' "$out/results.json" | head -n 1)
echo
echo "Machine: $(nproc) cores ($cpu), Qt $qt, offscreen platform, $(date -u '+%Y-%m-%d %H:%M UTC')"
echo
cat "$out/table.md"
echo
cat "$out/growth.md"
echo
cat "$out/targets.md"
echo
echo "The run took $(( ($(date +%s) - started + 30) / 60 )) minutes." >&2
echo "Plot: $out/growth.png" >&2
