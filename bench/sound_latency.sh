#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Click to first audio sample on a private PulseAudio null sink, read back from its monitor:
# the floor (a plain PulseAudio client with a 10 ms buffer), the game, and the first click
# after start-up, 40 plays each
# (the first click: RUNS processes); the sound call's time on the GUI thread, and the memory
# a language's words take. Ends with the ratios against the floor measured in the same run.
# Also checks that every shipped language is heard, that the next sound cuts off the one
# playing, and that sound off and missing files stay silent.
#
#   bench/sound_latency.sh [BUILD_DIR] [RUNS]      (defaults: build, 7)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${2:-7}
# shellcheck source=lib/env.sh
. "$here/lib/env.sh"
bench=$build/bench/bench_sound/bench_sound
[ -x "$bench" ] || { echo "missing $bench (needs libpulse-dev at build time)" >&2; exit 1; }
cd "$(dirname "$bench")"

bench_start_xvfb 1600x1000x24
bench_start_pulse

filter() { grep -E '^(BENCH|FAIL|PASS|SKIP|Totals|media|speech|.*sounded|.*alone)' | tee -a "$BENCH_TMP/out.txt" || true; }

# A failed check is printed and the run goes on.
./bench_sound plainClient clickToSound playToSound putDownToSound soundCall languageMemory voicesPlay \
    nextSoundCutsOff silentCases | filter || true
for i in $(seq "$runs"); do
    BLIPBUDDY_BENCH_FIRST_CLICK=1 ./bench_sound firstClickToSound | filter || true
done

# "BENCH figure variant n=N median X ms p99 Y ms first Z ms max W ms": the median (field 6),
# p99 (9) or max (15)
# of a figure, first line; for the first click, the median of the RUNS processes' figures.
figure() { awk -v f="$1" -v k="$2" '$1 == "BENCH" && $2 == f { print $k; exit }' "$BENCH_TMP/out.txt"; }
firsts() { awk -v f="$1" '$1 == "BENCH" && $2 == f { print $6 }' "$BENCH_TMP/out.txt" | bench_median; }
floor=$(figure click-to-sound-floor 6)
floor99=$(figure click-to-sound-floor 9)
if [ -n "$floor" ] && [ -n "$(figure click-to-sound 6)" ]; then
    ratio() { awk -v a="$1" -v b="$floor" 'BEGIN { printf "%.2f", a / b }'; }
    # Fade-in included, as the floor's tone has none to subtract.
    later=$(figure click-to-sound 6)
    later99=$(figure click-to-sound 9)
    first=$(firsts first-click-to-sound)
    ratio99() { awk -v a="$1" -v b="$floor99" 'BEGIN { printf "%.2f", a / b }'; }
    printf 'BENCH ratio  floor median %s ms, p99 %s ms; first pick-up to sound %s ms, %s x the floor (goal 1.5); later ones median %s ms, %s x (goal 1.5); p99 %s ms, %s x the floor'"'"'s p99 (goal 2)\n' \
        "$floor" "$floor99" "$first" "$(ratio "$first")" "$later" "$(ratio "$later")" "$later99" "$(ratio99 "$later99")"
    down=$(figure put-down-to-first-sample 6)
    if [ -n "$down" ]; then
        printf 'BENCH effect put-down to its first sample: median %s ms, %s x the floor (goal 1.5); p99 %s ms\n' \
            "$down" "$(ratio "$down")" "$(figure put-down-to-first-sample 9)"
    fi
    printf 'BENCH ui     sound call on the GUI thread: median %s ms, p99 %s ms, max %s ms (goal 1 ms); stream ready %s ms after the first expose (median of %s)\n' \
        "$(figure sound-call 6)" "$(figure sound-call 9)" "$(figure sound-call 15)" \
        "$(firsts player-ready-after-expose)" "$runs"
fi
