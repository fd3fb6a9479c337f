#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# usage: with_accessibility.sh PROGRAM [ARGUMENTS...]
# Runs a test where Qt's accessibility is on, so that it sends its events: a session bus and
# an accessibility bus of its own, and an X server (the offscreen platform has no accessibility).
set -euo pipefail
exec dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    trap "kill $launcher" EXIT
    for _ in $(seq 50); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && break
        sleep 0.1
    done
    xvfb-run -a -s "-screen 0 1600x1000x24" \
        env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"' bash "$@"
