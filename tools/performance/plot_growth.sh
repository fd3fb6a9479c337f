#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws how the benchmark figures grow with the number of items on the board, from the CSV
# that bench/compare.sh or bench/run_all.sh writes: one panel per variant (before, after or
# current), median wall time against items, both axes logarithmic, budgets as dotted lines.
#
#   tools/performance/plot_growth.sh RESULTS.csv OUT.png        (needs gnuplot)
set -euo pipefail
csv=${1:?usage: plot_growth.sh RESULTS.csv OUT.png}
out=${2:?usage: plot_growth.sh RESULTS.csv OUT.png}
tmp=$(mktemp -d "${BLIPBUDDY_BENCH_TMPDIR:-${TMPDIR:-/tmp}}/blipbuddy-plot.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

figures="pickup-palette pickup-palette-silent pickup-stacked putdown-new-handler putdown-new putdown-move-handler putdown-move repaint-grab save load load-empty"
variants=$(awk -F, 'NR > 1 && $1 == "load" { print $2 }' "$csv" | awk '!seen[$0]++' | grep -E '^(before|after|current)$' || true)
[ -n "$variants" ] || { echo "no growth figures in $csv" >&2; exit 1; }
panels=$(echo "$variants" | wc -l)

for v in $variants; do
    for f in $figures; do
        awk -F, -v f="$f" -v v="$v" 'NR > 1 && $1 == f && $2 == v && $3 > 0 { print $3, $4 }' "$csv" \
            | sort -n >"$tmp/$v-$f.dat"
    done
done

{
    echo "set terminal pngcairo size $((560 * panels)),520 font 'DejaVu Sans,10'"
    echo "set output '$out'"
    echo "set multiplot layout 1,$panels"
    echo "set logscale xy"
    echo "set xlabel 'items on the board (for the pile: items under the click)'"
    echo "set ylabel 'median wall time (ms)'"
    echo "set xrange [5:20000]"
    echo "set yrange [0.05:10000]"
    echo "set grid"
    echo "set key top left font ',8'"
    for v in $variants; do
        echo "set title 'Blip Buddy, 1920 x 1080 view: $v'"
        echo "set arrow from 5,2 to 20000,2 nohead dt 3 lc rgb '#888888'"
        echo "set arrow from 5,5 to 20000,5 nohead dt 3 lc rgb '#888888'"
        echo "set arrow from 5,16.7 to 20000,16.7 nohead dt 3 lc rgb '#888888'"
        echo "set arrow from 5,50 to 20000,50 nohead dt 3 lc rgb '#888888'"
        echo "set label 'budgets: 2, 5, 16.7, 50 ms' at 6,1.2 font ',8' tc rgb '#666666'"
        line="plot"
        sep=""
        for f in $figures; do
            if [ -s "$tmp/$v-$f.dat" ]; then
                line="$line$sep '$tmp/$v-$f.dat' using 1:2 with linespoints title '$f'"
                sep=","
            fi
        done
        echo "$line"
        echo "unset arrow"
        echo "unset label"
    done
    echo "unset multiplot"
} >"$tmp/plot.gp"
gnuplot "$tmp/plot.gp"
echo "wrote $out"
