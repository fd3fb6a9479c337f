#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Resident memory of the game against the bare Qt 6 probe with both windows at 3840 x 2160,
# in one run under a private Xvfb of 7680 x 4320 (each program sizes its window to half the
# screen) with a private PulseAudio null sink and private settings (English, sound on).
#
#   bench/memory4k.sh [BUILD_DIR] [RUNS]      (defaults: build, 5)
#
# With BLIPBUDDY_BENCH_BASE_BUILD set to another build folder, its game is measured too, in
# the same alternation, as variant "before" (the current one is then "after"). Resident
# memory is read after 2 s idle with the board drawn; medians are printed, and appended to
# $BLIPBUDDY_BENCH_CSV when it is set.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${2:-5}
# shellcheck source=lib/env.sh
. "$here/lib/env.sh"

bench_choose_programs "$build"

bench_start_xvfb 7680x4320x24
bench_start_pulse
bench_private_settings

for i in $(seq "$runs"); do
    for name in "${names[@]}"; do
        "$timer" 0.5 0.6 - 2000 -- "${program[$name]}" >>"$BENCH_TMP/$name.txt"
    done
done

declare -A rss
for name in "${names[@]}"; do
    rss[$name]=$(awk '{ print $3 / 1024 }' "$BENCH_TMP/$name.txt" | bench_median)
    label=$name
    [ "$name" = probe ] || label=game
    printf 'BENCH %-6s %-8s 4K idle RSS %6.1f MB  (%d runs)\n' "$label" "${variant[$name]}" "${rss[$name]}" "$runs"
    bench_report "rss-4k-mb-$label" "${variant[$name]}" "${rss[$name]}" "$runs"
done
for name in "${names[@]}"; do
    [ "$name" = probe ] && continue
    ratio=$(awk -v g="${rss[$name]}" -v p="${rss[probe]}" 'BEGIN { printf "%.3f", g / p }')
    printf 'BENCH ratio  %-8s memory at 4K %s x the probe (budget 1.2)\n' "${variant[$name]}" "$ratio"
done
