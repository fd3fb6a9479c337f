#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and idle memory of the game against the bare Qt 6 probe, timed in one run
# under a private Xvfb (1600 x 1000, so both windows are 800 x 500) with a private PulseAudio
# null sink and private settings (English, sound on).
#
#   bench/startup.sh [BUILD_DIR] [RUNS]      (defaults: build, 7)
#
# For each program: exec to the first map of its window, exec to the first time the centre
# of the window shows its finished colour (the board drawn), and resident memory after 2 s
# idle. Runs alternate between the two programs; medians are printed, and appended to
# $BLIPBUDDY_BENCH_CSV when it is set.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${2:-7}
# shellcheck source=lib/env.sh
. "$here/lib/env.sh"

timer="$build/bench/tools/bench_frametimer"
game="$build/blipbuddy"
probe="$build/bench/probe/bench_probe"
for f in "$timer" "$game" "$probe"; do
    [ -x "$f" ] || { echo "missing $f (build the project first)" >&2; exit 1; }
done

bench_start_xvfb 1600x1000x24
bench_start_pulse
bench_private_settings
variant=${BLIPBUDDY_BENCH_VARIANT:-current}

declare -A colour
for name in probe game; do
    program=${!name}
    # The finished colour of the centre pixel, after 3 s.
    colour[$name]=$("$timer" 0.5 0.6 - 3000 -- "$program" | awk '{ print $5 }')
    # One untimed run each: the files are in the page cache from here on.
    "$timer" 0.5 0.6 "${colour[$name]}" 200 -- "$program" >/dev/null
done

for i in $(seq "$runs"); do
    for name in probe game; do
        program=${!name}
        "$timer" 0.5 0.6 "${colour[$name]}" 2000 -- "$program" >>"$BENCH_TMP/$name.txt"
    done
done

report() { # figure n value
    if [ -n "${BLIPBUDDY_BENCH_CSV:-}" ]; then
        [ -s "$BLIPBUDDY_BENCH_CSV" ] || echo "figure,variant,n,median_ms,p99_ms,first_ms,max_ms,count" >"$BLIPBUDDY_BENCH_CSV"
        echo "$1,$variant,$2,$3,,,,$runs" >>"$BLIPBUDDY_BENCH_CSV"
    fi
}

for name in probe game; do
    map=$(awk '{ print $1 }' "$BENCH_TMP/$name.txt" | bench_median)
    frame=$(awk '{ print $2 }' "$BENCH_TMP/$name.txt" | bench_median)
    rss=$(awk '{ print $3 / 1024 }' "$BENCH_TMP/$name.txt" | bench_median)
    hwm=$(awk '{ print $4 / 1024 }' "$BENCH_TMP/$name.txt" | bench_median)
    printf 'BENCH %-6s %-8s map %7.1f ms  board drawn %7.1f ms  idle RSS %6.1f MB  peak RSS %6.1f MB  (%d runs, pixel %s)\n' \
        "$name" "$variant" "$map" "$frame" "$rss" "$hwm" "$runs" "${colour[$name]}"
    report "startup-map-$name" 1 "$map"
    report "startup-drawn-$name" 1 "$frame"
    report "idle-rss-mb-$name" 1 "$rss"
    report "peak-rss-mb-$name" 1 "$hwm"
    eval "frame_$name=$frame rss_$name=$rss"
done
awk -v g="$frame_game" -v p="$frame_probe" -v gr="$rss_game" -v pr="$rss_probe" 'BEGIN {
    printf "BENCH ratio  start-up %.2f x the probe (budget 1.3), idle memory %.2f x the probe (budget 1.2)\n", g / p, gr / pr }'
report startup-ratio 1 "$(awk -v g="$frame_game" -v p="$frame_probe" 'BEGIN { printf "%.3f", g / p }')"
report idle-rss-ratio 1 "$(awk -v g="$rss_game" -v p="$rss_probe" 'BEGIN { printf "%.3f", g / p }')"
