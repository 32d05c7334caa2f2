#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2027 UICommonModule contributors
# Builds the libFuzzer targets with clang and fuzzes each for SECONDS (default 10), starting
# from its committed corpus fuzz/corpus/<target>/ with the dictionary fuzz/dict/<target>.dict
# when there is one. New inputs go to build-fuzz/corpus/<target>/ and are then merged into
# fuzz/corpus/<target>/ (only those that add coverage; commit them); crashes are written to
# build-fuzz/artifacts/. CTest replays every committed corpus (fuzz.<target>) in each stage.
# Usage: tools/run-fuzzers.sh [SECONDS] [TARGET...]; UICOMMON_FUZZ_JOBS runs that many targets
# at once (default 1).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-10}
shift || true
jobs=${UICOMMON_FUZZ_JOBS:-1}
./tools/install-deps.sh
export CCACHE_BASEDIR="$root"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DUICOMMON_BUILD_FUZZERS=ON -DUICOMMON_BUILD_TESTS=OFF -DUICOMMON_BUILD_EXAMPLES=OFF \
    -DUICOMMON_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$root/tools/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for source in fuzz/fuzz_*.cpp; do
        targets+=("$(basename "$source" .cpp)")
    done
fi
mkdir -p build-fuzz/artifacts build-fuzz/logs

fuzz_one() { # target
    local target=$1
    local corpus=build-fuzz/corpus/$target
    local options=()
    mkdir -p "$corpus" "fuzz/corpus/$target"
    [ -f "fuzz/dict/$target.dict" ] && options=(-dict="fuzz/dict/$target.dict")
    # Qt 5.15's JSON parser itself leaks on some invalid documents (688 bytes in Qt's own
    # frames for a bare QJsonDocument::fromJson); the layout target looks for other faults.
    local run=()
    [ "$target" = fuzz_layoutjson ] && run=(env ASAN_OPTIONS=detect_leaks=0)
    "${run[@]}" build-fuzz/bin/fuzz/"$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix=build-fuzz/artifacts/"$target"- "${options[@]}" \
        "$corpus" "fuzz/corpus/$target" >"build-fuzz/logs/$target.log" 2>&1 || true
    # Keep only the new inputs that add coverage to what is committed.
    "${run[@]}" build-fuzz/bin/fuzz/"$target" -merge=1 "fuzz/corpus/$target" "$corpus" \
        >>"build-fuzz/logs/$target.log" 2>&1 || true
    echo "=== $target: $seconds s ==="
    grep -E '^(stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)|MERGE-OUTER: [0-9]+ new files' \
        "build-fuzz/logs/$target.log" || true
}

running=0
for target in "${targets[@]}"; do
    fuzz_one "$target" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n
        running=$((running - 1))
    fi
done
wait
status=0
for target in "${targets[@]}"; do
    if ls build-fuzz/artifacts/"$target"-* >/dev/null 2>&1; then
        echo "$target: failure inputs in build-fuzz/artifacts/" >&2
        status=1
    fi
done
exit $status
