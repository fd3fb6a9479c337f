#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions from exec to the first frame sent to the X server (the first
# QBackingStore::flush, which holds the board drawn), of the bare probe and the game, under a
# private Xvfb and PulseAudio with private settings, as bench/startup.sh starts them; unlike
# wall time they do not depend on how busy the machine is.
#
#   bench/startup_callgrind.sh [BUILD_DIR] [PROGRAM ...]
#       default programs: the probe and the game of BUILD_DIR (default build)
#
# BLIPBUDDY_BENCH_USER_DATA names a user's data folder (XDG_DATA_HOME) for the games, e.g.
# one of bench/tools/make_own_folder.sh; a program may also be a copy of the game with other
# data beside it (see BLIPBUDDY_BENCH_DATA in bench/startup.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
shift || true
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=("$build/bench/probe/bench_probe" "$build/blipbuddy")
# shellcheck source=lib/env.sh
. "$here/lib/env.sh"
bench_start_xvfb 1600x1000x24
bench_start_pulse
bench_start_session_bus
bench_private_settings
for program in "${programs[@]}"; do
    data=$BENCH_TMP/data-home
    [[ $program == */bench_probe ]] || data=${BLIPBUDDY_BENCH_USER_DATA:-$data}
    mkdir -p "$BENCH_TMP/data-home"
    out=$BENCH_TMP/callgrind.out
    rm -f "$out".*
    XDG_DATA_HOME=$data valgrind --tool=callgrind --callgrind-out-file="$out" \
        --dump-after='QBackingStore::flush*' "$program" >"$BENCH_TMP/log" 2>&1 &
    pid=$!
    for _ in $(seq 600); do
        [ -e "$out.1" ] && break
        sleep 0.2
    done
    sleep 1 # the dump written whole
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if [ ! -e "$out.1" ]; then
        printf 'CALLGRIND startup %s failed\n' "$program"
        continue
    fi
    ir=$(callgrind_annotate "$out.1" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')
    printf 'CALLGRIND startup %-60s %12d instructions to the first frame\n' "$program" "$ir"
done
