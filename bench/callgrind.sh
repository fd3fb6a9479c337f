#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Instruction counts per operation, which unlike wall time do not depend on how busy the
# machine is. Each figure's benchmark runs twice under callgrind, collecting only inside the
# function that does the operation, with two sample counts; the difference divided by the
# extra operations is the cost of one warm operation (set-up and first-time costs cancel).
# Offscreen and with sound off: what the media framework does for the sound call depends on
# its threads and is timed by bench/sound_latency.sh instead. The palette pick-up takes 40
# and 60 samples, so that every palette object has been picked once before.
#
#   bench/callgrind.sh [BUILD_DIR]      (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
variant=${BLIPBUDDY_BENCH_VARIANT:-current}
tmp=$(mktemp -d "${BLIPBUDDY_BENCH_TMPDIR:-${TMPDIR:-/tmp}}/blipbuddy-callgrind.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
cd "$build/bench/bench_playground"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$tmp/run" XDG_CONFIG_HOME="$tmp/config"
export BLIPBUDDY_BENCH_SILENT=1 QTEST_FUNCTION_TIMEOUT=36000000
csv=${BLIPBUDDY_BENCH_CSV:-}
unset BLIPBUDDY_BENCH_CSV # the wall times under valgrind mean nothing
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

count() { # function toggles(comma-separated) samples
    local toggles=()
    IFS=, read -r -a names <<<"$2"
    for name in "${names[@]}"; do toggles+=(--toggle-collect="$name"); done
    BLIPBUDDY_BENCH_SAMPLES=$3 valgrind --tool=callgrind --callgrind-out-file="$tmp/out" \
        "${toggles[@]}" ./bench_playground "$1" >"$tmp/log" 2>&1
    # Every figure of the function must have taken all its samples.
    if ! grep -q "^BENCH" "$tmp/log" || grep "^BENCH" "$tmp/log" | grep -qv "($3 samples)"; then
        echo "callgrind run of $1 with $3 samples failed" >&2
        echo 0
        return
    fi
    callgrind_annotate "$tmp/out" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
}

# figure  n  benchmark function  toggled functions  operations per sample  sample counts
# (a function of an earlier revision beside today's, so that compare.sh counts both). Named up
# to the parenthesis: a toggled function called inside another toggles collection off again.
while read -r figure n function toggle per few many; do
    low=$(count "$function" "$toggle" "$few")
    high=$(count "$function" "$toggle" "$many")
    if [ "$low" -le 0 ] || [ "$high" -le "$low" ]; then
        printf 'CALLGRIND %-22s %-8s n=%-6s failed\n' "$figure" "$variant" "$n"
        continue
    fi
    ir=$(( (high - low) / ((many - few) * per) ))
    printf 'CALLGRIND %-22s %-8s n=%-6s %12d instructions per operation (%s)\n' "$figure" "$variant" "$n" "$ir" "$toggle"
    if [ -n "$csv" ]; then
        [ -s "$csv" ] || echo "figure,variant,n,median_ms,p99_ms,first_ms,max_ms,count" >"$csv"
        echo "instructions-$figure,$variant,$n,$ir,,,,$((many - few))" >>"$csv"
    fi
done <<'LIST'
pickup-palette 1000 pickUpPalette:1000 PlayGround::pickUp(*,PlayGround::pickUpAt(* 1 40 60
pickup-stacked 200 pickUpStacked:200 PlayGround::pickUp(*,PlayGround::pickUpAt(* 1 3 8
putdown-new 1000 putDownNew:1000 PlayGround::putDown(*,Hand::finish(* 2 3 8
putdown-move 1000 putDownMove:1000 PlayGround::putDown(*,Hand::finish(* 2 3 8
repaint-grab 500 repaint:500 QWidget::grab* 1 3 8
save 1000 save:1000 PlayGround::saveBoard(*,BoardSet::saveBoard(* 1 3 8
load 1000 load:1000 PlayGround::loadBoard* 2 3 8
switch-gameboard 0 switchGameboard:0 TopLevel::changeGameboard* 1 3 8
sharp-4k 0 sharpFrame4k:0 BoardLayer::prepare* 1 3 6
sharp-4k 1000 sharpFrame4k:1000 BoardLayer::prepare* 1 3 6
LIST
