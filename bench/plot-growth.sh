#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2027 UICommonModule contributors
# Draws how the TV-wall cases grow with the window count, from the benchmark program's JSON
# output, as a PNG (medians, ours solid and bare Qt dashed, log-log axes).
#   bench/plot-growth.sh build-bench/results/results.json growth.png
set -euo pipefail
if [[ $# -ne 2 ]]; then
    echo "usage: $0 results.json out.png" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
report=${UICOMMON_BENCH_REPORT:-$here/../build-bench/bin/uicommon-bench-report}
QT_QPA_PLATFORM=offscreen "$report" plot "$1" "$2" 2>/dev/null
