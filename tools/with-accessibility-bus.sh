#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2027 UICommonModule contributors
# Runs a command with a private D-Bus session bus and the accessibility bus on it, the way a
# desktop with a screen reader runs applications; Qt applications it starts report to the bus.
# Without dbus-run-session or the bus launcher the command runs as it is, with no bus.
set -euo pipefail
launcher=/usr/libexec/at-spi-bus-launcher
if [ -z "${UICOMMON_A11Y_BUS_INNER:-}" ]; then
    if ! command -v dbus-run-session >/dev/null || [ ! -x "$launcher" ]; then
        exec "$@"
    fi
    export UICOMMON_A11Y_BUS_INNER=1
    exec dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi
unset UICOMMON_A11Y_BUS_INNER
"$launcher" --launch-immediately &
launcher_pid=$!
trap 'kill $launcher_pid 2>/dev/null || true' EXIT
# Asked without starting it: the bus is there once the launcher owns its name.
for _ in $(seq 50); do
    dbus-send --session --dest=org.freedesktop.DBus --print-reply /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' &&
        break
    sleep 0.1
done
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
