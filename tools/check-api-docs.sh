#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2027 UICommonModule contributors
# Installs a built tree into a scratch prefix and runs Doxygen (docs/api/Doxyfile, with
# WARN_IF_UNDOCUMENTED) over the installed public headers; lists every warning (undocumented
# public class or member, documentation error) and their count.
#   tools/check-api-docs.sh [BUILD_DIR] [--strict]
# With --strict it fails when there is any warning; otherwise it only reports.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=build
strict=0
for arg in "$@"; do
    case $arg in
    --strict) strict=1 ;;
    *) build=$arg ;;
    esac
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
include=$(find "$work/prefix/include" -mindepth 1 -maxdepth 1 -type d -name 'UICommonModule*' | head -n 1)
{
    echo "@INCLUDE = $root/docs/api/Doxyfile"
    echo "INPUT = $include $root/docs/api"
    echo "USE_MDFILE_AS_MAINPAGE = $root/docs/api/mainpage.md"
    echo "STRIP_FROM_PATH = $include $root"
    echo "STRIP_FROM_INC_PATH = $include"
    echo "OUTPUT_DIRECTORY = $work/out"
    echo "WARN_LOGFILE = $work/warnings.txt"
} >"$work/Doxyfile"
doxygen "$work/Doxyfile"
# Doxygen repeats a base class's warnings for each class that inherits the member.
sed -e "s|$include/||g" -e "s|$root/||g" "$work/warnings.txt" | grep -v '^$' | sort -u -t: -k1,1 -k2,2n -k3 \
    >"$work/listed.txt" || true
cat "$work/listed.txt"
count=$(grep -c ': warning:' "$work/listed.txt" || true)
echo "API reference: $count warning(s) in the installed public headers"
if [ "$strict" -eq 1 ] && [ "$count" -gt 0 ]; then
    exit 1
fi
