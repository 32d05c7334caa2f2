#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2027 UICommonModule contributors
# Builds the libFuzzer targets with clang and fuzzes each for SECONDS (default 10), starting
# from its committed seed corpus. New inputs go to build-fuzz/corpus/<target>/; crashes are
# written to build-fuzz/artifacts/. Usage: tools/run-fuzzers.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-10}
shift || true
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
mkdir -p build-fuzz/artifacts
for target in "${targets[@]}"; do
    corpus=build-fuzz/corpus/$target
    mkdir -p "$corpus"
    echo "=== $target: $seconds s ==="
    build-fuzz/bin/fuzz/"$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix=build-fuzz/artifacts/"$target"- "$corpus" fuzz/corpus/"$target" 2>&1 |
        grep -E '^(#[0-9]+ *DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' || true
    if ls build-fuzz/artifacts/"$target"-* >/dev/null 2>&1; then
        echo "$target: failure inputs in build-fuzz/artifacts/" >&2
        exit 1
    fi
done
