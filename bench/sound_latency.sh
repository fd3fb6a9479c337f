#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Press to the first audio sample on a private PulseAudio null sink, read back from its
# monitor, every figure dated at the first sample above 0.2 % of full scale, nothing
# subtracted. The goals' run ("interleaved"): the floor (a plain PulseAudio client in the
# game's format, open and idle between tones), a pick-up (its word) and a put-down (its
# effect) by turns, in ROUNDS rounds of 10 each, with each round's ratios; then the first
# pick-up after start-up in RUNS processes, each with its own floor right after it. Also the
# sound call's time on the GUI thread, the memory a language's words take, and checks that
# every shipped language is heard, that the next sound cuts off the one playing, and that
# sound off and missing files stay silent. Ends with the ratios.
#
#   bench/sound_latency.sh [BUILD_DIR] [RUNS] [ROUNDS]      (defaults: build, 7, 12)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${2:-7}
export BLIPBUDDY_BENCH_ROUNDS=${3:-12}
# shellcheck source=lib/env.sh
. "$here/lib/env.sh"
bench=$build/bench/bench_sound/bench_sound
[ -x "$bench" ] || { echo "missing $bench (needs libpulse-dev at build time)" >&2; exit 1; }
cd "$(dirname "$bench")"

bench_start_xvfb 1600x1000x24
bench_start_pulse

filter() { grep -E '^(BENCH|FAIL|PASS|SKIP|Totals|media|speech|.*sounded|.*alone)' | tee -a "$BENCH_TMP/out.txt" || true; }

# A failed check is printed and the run goes on.
./bench_sound interleaved playToSound soundCall languageMemory voicesPlay nextSoundCutsOff \
    silentCases | filter || true
for i in $(seq "$runs"); do
    BLIPBUDDY_BENCH_FIRST_CLICK=1 ./bench_sound firstClickToSound | filter || true
done

# "BENCH figure variant n=N median X ms p99 Y ms first Z ms max W ms": the median (field 6),
# p99 (9) or max (15) of a figure, first line; for the first click, the median of the RUNS
# processes' figures.
figure() { awk -v f="$1" -v k="$2" '$1 == "BENCH" && $2 == f { print $k; exit }' "$BENCH_TMP/out.txt"; }
firsts() { awk -v f="$1" '$1 == "BENCH" && $2 == f { print $6 }' "$BENCH_TMP/out.txt" | bench_median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
floor=$(figure interleaved-floor 6)
floor99=$(figure interleaved-floor 9)
if [ -n "$floor" ]; then
    up=$(figure interleaved-pick-up 6)
    up99=$(figure interleaved-pick-up 9)
    down=$(figure interleaved-put-down 6)
    down99=$(figure interleaved-put-down 9)
    printf 'BENCH ratio  floor median %s ms, p99 %s ms; pick-ups median %s ms, %s x the floor (goal 1.5), p99 %s ms, %s x the floor'"'"'s p99 (goal 2); put-downs median %s ms, %s x (goal 1.5), p99 %s ms, %s x\n' \
        "$floor" "$floor99" "$up" "$(ratio "$up" "$floor")" "$up99" "$(ratio "$up99" "$floor99")" \
        "$down" "$(ratio "$down" "$floor")" "$down99" "$(ratio "$down99" "$floor99")"
    grep '^BENCH interleaved rounds' "$BENCH_TMP/out.txt" || true
fi
# Each first-click process prints its pick-up, then its own floor.
first=$(firsts first-click-to-sound)
firstFloor=$(firsts first-click-floor)
if [ -n "$first" ] && [ -n "$firstFloor" ]; then
    perProcess=$(awk '$1 == "BENCH" && $2 == "first-click-to-sound" { t = $6 }
                      $1 == "BENCH" && $2 == "first-click-floor" && t != "" { print t / $6; t = "" }' \
        "$BENCH_TMP/out.txt")
    printf 'BENCH first  first pick-up after start: median %s ms of %s processes, their floors'"'"' median %s ms, %s x (goal 1.5); each process against its own floor: median %s x, worst %s x\n' \
        "$first" "$runs" "$firstFloor" "$(ratio "$first" "$firstFloor")" \
        "$(printf '%s\n' "$perProcess" | bench_median | xargs printf '%.2f')" \
        "$(printf '%s\n' "$perProcess" | sort -g | tail -1 | xargs printf '%.2f')"
fi
printf 'BENCH ui     sound call on the GUI thread: median %s ms, p99 %s ms, max %s ms (goal 1 ms); stream ready %s ms after the first expose (median of %s)\n' \
    "$(figure sound-call 6)" "$(figure sound-call 9)" "$(figure sound-call 15)" \
    "$(firsts player-ready-after-expose)" "$runs"
