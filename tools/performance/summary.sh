#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The budget figures from a results CSV (bench/compare.sh or bench/run_all.sh), one line
# each: figure, size, budget, and median / 99th percentile per variant. Rows measured in
# several processes (the first click, start-up runs) are summarised by their median.
#
#   tools/performance/summary.sh RESULTS.csv
set -euo pipefail
csv=${1:?usage: summary.sh RESULTS.csv}
awk -F, '
function show(f, n, budget, what,    v, out, key) {
    out = sprintf("%-24s n=%-6s budget %-10s", f, n, budget)
    for (v in seen) {
        key = f SUBSEP n SUBSEP v
        if (key in cnt)
            out = out sprintf("  %s: %s %s", v, med[key], (p99[key] != "" ? "(p99 " p99[key] ")" : ""))
    }
    print out
}
NR > 1 {
    key = $1 SUBSEP $3 SUBSEP $2
    seen[$2] = 1
    cnt[key]++
    vals[key, cnt[key]] = $4
    p99[key] = $5
}
END {
    for (key in cnt) {
        n = cnt[key]
        for (i = 1; i <= n; i++) a[i] = vals[key, i]
        for (i = 2; i <= n; i++) { x = a[i]; j = i - 1; while (j > 0 && a[j] + 0 > x + 0) { a[j + 1] = a[j]; j-- } a[j + 1] = x }
        med[key] = n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
        if (n > 1) p99[key] = ""
    }
    show("startup-ratio", 1, "1.3x")
    show("startup-drawn-game", 1, "-")
    show("startup-drawn-probe", 1, "-")
    show("idle-rss-ratio", 1, "1.2x")
    show("idle-rss-mb-game", 1, "-")
    show("idle-rss-mb-probe", 1, "-")
    show("pickup-palette", 1000, "p99 5ms")
    show("pickup-palette-silent", 1000, "-")
    show("pickup-stacked", 200, "5ms")
    show("putdown-new-handler", 1000, "2ms")
    show("putdown-new", 1000, "-")
    show("putdown-move-handler", 1000, "2ms")
    show("putdown-move", 1000, "-")
    show("interleaved-pick-up", 120, "1.5x floor")
    show("interleaved-put-down", 120, "1.5x floor")
    show("interleaved-floor", 120, "-")
    show("first-click-to-sound", 1, "1.5x floor")
    show("first-click-floor", 10, "-")
    show("first-pickup", 1, "-")
    show("sound-call", 1, "-")
    show("repaint-grab", 500, "16.7ms")
    show("repaint", 500, "-")
    show("save", 10000, "50ms")
    show("load", 10000, "50ms")
    show("load-empty", 10000, "-")
    show("switch-gameboard", 0, "20ms")
    show("switch-gameboard", 100, "-")
    show("switch-gameboard", 500, "-")
}' "$csv"
