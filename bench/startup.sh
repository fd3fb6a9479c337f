#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and idle memory of the game against the bare Qt 6 probe, timed in one run
# under a private Xvfb (1600 x 1000, so both windows are 800 x 500) with a private PulseAudio
# null sink and private settings (English, sound on).
#
#   bench/startup.sh [BUILD_DIR] [RUNS]      (defaults: build, 7)
#
# With BLIPBUDDY_BENCH_BASE_BUILD set to another build folder, its game is timed too, in the
# same alternation, as variant "before" (the current one is then "after").
#
# With BLIPBUDDY_BENCH_OWN_FOLDER=1 each game is timed a second time, as variant "<variant>-own",
# with a user's data folder (XDG_DATA_HOME) of 100 extra gameboards and 100 extra languages
# (tools/make_own_folder.sh); its ratio to the same game without it is printed (goal 1.05).
#
# With BLIPBUDDY_BENCH_DATA="BEFORE AFTER" (two data folders, each holding pics/ and sounds/
# as data/ does) the current game is timed with each in place of its shipped data, as variants
# "data-before" and "data-after" (a copy of the program in a folder of its own, since the
# shipped data is found beside the program), and the ratio after / before is printed (goal
# 1.10). tools/make_data_folder.sh makes a stand-in of more languages and boards.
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

bench_choose_programs "$build"
if [ -n "${BLIPBUDDY_BENCH_OWN_FOLDER:-}" ]; then
    "$here/tools/make_own_folder.sh" "$build" "$BENCH_TMP/own-data" 100 100
    for name in "${names[@]}"; do
        [ "$name" = probe ] && continue
        # The same program with XDG_DATA_HOME on the prepared folder: the wrapper is an exec.
        printf '#!/bin/sh\nXDG_DATA_HOME=%q exec %q "$@"\n' "$BENCH_TMP/own-data" "${program[$name]}" \
            >"$BENCH_TMP/$name-own.sh"
        chmod +x "$BENCH_TMP/$name-own.sh"
        names+=("$name-own")
        program["$name-own"]=$BENCH_TMP/$name-own.sh
        variant["$name-own"]=${variant[$name]}-own
    done
fi
if [ -n "${BLIPBUDDY_BENCH_DATA:-}" ]; then
    read -r -a data_folders <<<"$BLIPBUDDY_BENCH_DATA"
    [ "${#data_folders[@]}" -eq 2 ] || { echo "BLIPBUDDY_BENCH_DATA names two folders" >&2; exit 1; }
    for which in before after; do
        folder=$(cd "${data_folders[0]}" && pwd)
        [ "$which" = after ] && folder=$(cd "${data_folders[1]}" && pwd)
        stage=$BENCH_TMP/data-$which
        mkdir -p "$stage"
        cp "$build/blipbuddy" "$build/blipbuddy-wordstream.so" "$stage/"
        ln -s "$build/icons" "$build/appicon" "$stage/"
        ln -s "$folder/pics" "$folder/sounds" "$stage/"
        names+=("data-$which")
        program["data-$which"]=$stage/blipbuddy
        variant["data-$which"]=data-$which
    done
fi

bench_start_xvfb 1600x1000x24
bench_start_pulse
bench_start_session_bus
bench_private_settings
# No kept boards, and no game of another run holding the one-game lock.
export XDG_DATA_HOME=$BENCH_TMP/data-home
mkdir -p "$XDG_DATA_HOME"

declare -A colour
for name in "${names[@]}"; do
    # The finished colour of the centre pixel, after 3 s.
    colour[$name]=$("$timer" 0.5 0.6 - 3000 -- "${program[$name]}" | awk '{ print $5 }')
    # One untimed run each: the files are in the page cache from here on.
    "$timer" 0.5 0.6 "${colour[$name]}" 200 -- "${program[$name]}" >/dev/null
done

for i in $(seq "$runs"); do
    for name in "${names[@]}"; do
        "$timer" 0.5 0.6 "${colour[$name]}" 2000 -- "${program[$name]}" >>"$BENCH_TMP/$name.txt"
    done
done

report() { bench_report "$1" "$2" "$3" "$runs"; } # figure variant value

declare -A frame rss
for name in "${names[@]}"; do
    map=$(awk '{ print $1 }' "$BENCH_TMP/$name.txt" | bench_median)
    frame[$name]=$(awk '{ print $2 }' "$BENCH_TMP/$name.txt" | bench_median)
    rss[$name]=$(awk '{ print $3 / 1024 }' "$BENCH_TMP/$name.txt" | bench_median)
    hwm=$(awk '{ print $4 / 1024 }' "$BENCH_TMP/$name.txt" | bench_median)
    label=$name
    [ "$name" = probe ] || label=game
    printf 'BENCH %-6s %-8s map %7.1f ms  board drawn %7.1f ms  idle RSS %6.1f MB  peak RSS %6.1f MB  (%d runs, pixel %s)\n' \
        "$label" "${variant[$name]}" "$map" "${frame[$name]}" "${rss[$name]}" "$hwm" "$runs" "${colour[$name]}"
    report "startup-map-$label" "${variant[$name]}" "$map"
    report "startup-drawn-$label" "${variant[$name]}" "${frame[$name]}"
    report "idle-rss-mb-$label" "${variant[$name]}" "${rss[$name]}"
    report "peak-rss-mb-$label" "${variant[$name]}" "$hwm"
done
for name in "${names[@]}"; do
    [ "$name" = probe ] && continue
    ratio=$(awk -v g="${frame[$name]}" -v p="${frame[probe]}" 'BEGIN { printf "%.3f", g / p }')
    memory=$(awk -v g="${rss[$name]}" -v p="${rss[probe]}" 'BEGIN { printf "%.3f", g / p }')
    printf 'BENCH ratio  %-8s start-up %s x the probe (goal 1.15), idle memory %s x the probe (goal 1.15)\n' \
        "${variant[$name]}" "$ratio" "$memory"
    report startup-ratio "${variant[$name]}" "$ratio"
    report idle-rss-ratio "${variant[$name]}" "$memory"
done
for name in "${names[@]}"; do
    [[ $name == *-own ]] || continue
    ratio=$(awk -v o="${frame[$name]}" -v g="${frame[${name%-own}]}" 'BEGIN { printf "%.3f", o / g }')
    printf 'BENCH ratio  %-8s start-up with 100 boards and 100 languages of the user %s x without (goal 1.05)\n' \
        "${variant[$name]}" "$ratio"
    report own-folder-ratio "${variant[$name]}" "$ratio"
done
if [ -n "${BLIPBUDDY_BENCH_DATA:-}" ]; then
    ratio=$(awk -v a="${frame["data-after"]}" -v b="${frame["data-before"]}" 'BEGIN { printf "%.3f", a / b }')
    printf 'BENCH ratio  data     start-up with %s %s x with %s (goal 1.10)\n' \
        "${data_folders[1]}" "$ratio" "${data_folders[0]}"
    report data-folder-ratio data-after "$ratio"
fi
