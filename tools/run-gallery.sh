#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2027 UICommonModule contributors
# Builds the library and opens the gallery. Extra arguments go to the gallery
# (--log, --skin NAME, --base DIR, --screenshot DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build --target uicommon-gallery
exec ./build/bin/uicommon-gallery "$@"
