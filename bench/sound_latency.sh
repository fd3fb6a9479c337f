#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Click to first audio sample on a private PulseAudio null sink, read back from its monitor:
# the floor (a plain PulseAudio client with a 10 ms buffer), the game with the back end it
# chooses, the game with GStreamer forced, and the first click after start-up (when the game
# makes its media player), 20 plays each (the first click: RUNS processes). Also checks that
# the chosen back end plays every shipped language, that the next sound cuts off the one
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

filter() { grep -E '^(BENCH|FAIL|PASS|SKIP|Totals|media|.*sounded|.*alone)' || true; }

./bench_sound plainClient clickToSound soundCall voicesPlay nextSoundCutsOff silentCases | filter
QT_MEDIA_BACKEND=gstreamer ./bench_sound clickToSound soundCall | filter
for i in $(seq "$runs"); do
    BLIPBUDDY_BENCH_FIRST_CLICK=1 ./bench_sound firstClickToSound | grep -E '^BENCH' || true
done
