#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2027 UICommonModule contributors
# Builds the library with every test and runs the whole suite in each configuration CI checks:
#   offscreen  the Debug build on Qt's offscreen platform, and headers-check (each public
#              header compiled alone under -Wshadow -Wold-style-cast -Werror)
#   xvfb       the same binaries under a real X server (Xvfb with openbox), then the gallery
#              walked over AT-SPI with the accessibility bus running
#   asan       a build with AddressSanitizer and UndefinedBehaviorSanitizer, leak checks on
#   qt6        a build against Qt 6
# UICOMMON_TEST_STAGES chooses a subset ("offscreen asan"); extra arguments go to every ctest.
# Fails when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
./tools/install-deps.sh
jobs=$(nproc)
stages=${UICOMMON_TEST_STAGES:-offscreen xvfb asan qt6}
export CCACHE_BASEDIR="$root"

configure() { # build-dir extra-cmake-args...
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DUICOMMON_BUILD_TESTS=ON \
        -DUICOMMON_BUILD_BENCHMARKS=OFF "$@" >/dev/null
}

run_suite() { # build-dir label
    echo "=== $2 ==="
    ctest --test-dir "$1" --output-on-failure -j "$jobs" "${ctest_args[@]}"
}

ctest_args=("$@")
status=0
for stage in $stages; do
    case $stage in
    offscreen)
        echo "=== licence and copyright of every file (reuse lint) ==="
        reuse_log=$(mktemp)
        if ! reuse lint >"$reuse_log" 2>&1; then
            sed -n '/MISSING/,$p' "$reuse_log"
            status=1
        fi
        rm -f "$reuse_log"
        configure build -DUICOMMON_TEST_PLATFORM=offscreen
        cmake --build build -j "$jobs"
        echo "=== public headers, each alone, strict warnings ==="
        cmake --build build --target headers-check -j "$jobs" || status=1
        run_suite build "offscreen platform" || status=1
        # Every public class and member is documented: any undocumented one or any Doxygen
        # warning in the installed headers fails the stage (the list is in the log).
        echo "=== API reference of the public headers (Doxygen) ==="
        if ! ./tools/check-api-docs.sh build --strict >build/api-doc-warnings.txt; then
            grep ': warning:' build/api-doc-warnings.txt || true
            status=1
        fi
        tail -n 1 build/api-doc-warnings.txt
        ;;
    xvfb)
        configure build -DUICOMMON_TEST_PLATFORM=offscreen
        cmake --build build -j "$jobs"
        # One test at a time: tests sharing a display would take the focus from each other.
        echo "=== X server ==="
        ./tools/with-xserver.sh bash -c '
            cmake -S . -B build -DUICOMMON_TEST_PLATFORM=xcb >/dev/null &&
            ctest --test-dir build --output-on-failure "${@}"' _ "${ctest_args[@]}" \
            || status=1
        # A screen reader's view over AT-SPI: every page walked, a TV-wall session listened to.
        echo "=== AT-SPI walk of the gallery ==="
        timeout 120 ./tools/with-xserver.sh ./tools/with-accessibility-bus.sh /usr/bin/python3 \
            tests/Accessibility/atspi_gallery.py build/bin/uicommon-gallery || status=1
        configure build -DUICOMMON_TEST_PLATFORM=offscreen
        ;;
    asan)
        configure build-asan -DUICOMMON_SANITIZE=ON -DUICOMMON_TEST_PLATFORM=offscreen
        cmake --build build-asan -j "$jobs"
        run_suite build-asan "AddressSanitizer and UndefinedBehaviorSanitizer" || status=1
        ;;
    qt6)
        configure build-qt6 -DUICOMMON_QT_MAJOR=6 -DUICOMMON_TEST_PLATFORM=offscreen
        cmake --build build-qt6 -j "$jobs"
        run_suite build-qt6 "Qt 6" || status=1
        # With the Qt 5 build of an earlier stage: both installed side by side in one prefix.
        if [ -f build/CMakeCache.txt ]; then
            echo "=== Qt 5 and Qt 6 builds installed in one prefix ==="
            cmake -DBUILD_DIRS="$root/build;$root/build-qt6" -DSOURCE_DIR="$root/tests/install" \
                -DWORK_DIR="$root/build-qt6/coinstall" -P tests/install/RunConsumer.cmake \
                >/dev/null || status=1
        fi
        ;;
    *)
        echo "unknown stage: $stage" >&2
        exit 2
        ;;
    esac
done
exit $status
