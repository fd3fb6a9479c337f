#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A kept board of many pictures, paid at every start: time from exec to the board drawn and
# resident memory after 2 s idle, for kept Garden boards of 1,000 (the floor), 10,000,
# 30,000 and 100,000 pictures, in one run under a private Xvfb (1600 x 1000) with private
# settings and data folders.
#
#   bench/crowded.sh [BUILD_DIR] [RUNS]      (defaults: build, 3)
#
# Prints medians and the ratios against the floor; appends them to $BLIPBUDDY_BENCH_CSV when
# it is set. Goal: 100,000 pictures within 500 MB and drawn within 2 s, or refused at once
# (a board holds at most SavedGameCodec::maximumItems, 10,000: a kept board of more is moved
# aside at the start).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${2:-3}
# shellcheck source=lib/env.sh
. "$here/lib/env.sh"

timer="$build/bench/tools/bench_frametimer"
bench_start_xvfb 1600x1000x24
bench_private_settings
export XDG_DATA_HOME="$BENCH_TMP/data"
boards="$XDG_DATA_HOME/qstickface/boards"
counts=(1000 10000 30000 100000)

declare -A frame rss
for count in "${counts[@]}"; do
    : >"$BENCH_TMP/$count.txt"
    for i in $(seq "$runs"); do
        rm -rf "$boards" && mkdir -p "$boards"
        python3 "$here/tools/crowdedboard.py" "$count" "$boards/default_theme.stickface"
        # A pixel of the play area's left margin: the board's colour, whatever the pictures,
        # once the board is drawn.
        "$timer" 0.002 0.99 "${BENCH_MARGIN:-5a9e3f}" 2000 -- "$build/blipbuddy" >>"$BENCH_TMP/$count.txt"
    done
    frame[$count]=$(awk '{ print $2 }' "$BENCH_TMP/$count.txt" | bench_median)
    rss[$count]=$(awk '{ print $3 / 1024 }' "$BENCH_TMP/$count.txt" | bench_median)
    hwm=$(awk '{ print $4 / 1024 }' "$BENCH_TMP/$count.txt" | bench_median)
    printf 'BENCH crowded %6d pictures  board drawn %7.1f ms  idle RSS %7.1f MB  peak RSS %7.1f MB  (%d runs)\n' \
        "$count" "${frame[$count]}" "${rss[$count]}" "$hwm" "$runs"
    bench_report "crowded-drawn-ms-$count" current "${frame[$count]}" "$runs"
    bench_report "crowded-rss-mb-$count" current "${rss[$count]}" "$runs"
    bench_report "crowded-peak-mb-$count" current "$hwm" "$runs"
done
for count in "${counts[@]:1}"; do
    printf 'BENCH ratio crowded %6d: idle memory %s x the floor of 1,000\n' "$count" \
        "$(awk -v a="${rss[$count]}" -v b="${rss[1000]}" 'BEGIN { printf "%.2f", a / b }')"
done
