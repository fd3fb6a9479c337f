#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every wall-time figure of the game, appended to a CSV file: the play-area benchmarks in a
# 1920 x 1080 view, click to sound, start-up and idle memory.
#
#   bench/run_all.sh [--update-docs] [BUILD_DIR] [CSV]
#
# The CSV is BUILD_DIR/bench/results-DATE-TIME.csv unless named; --update-docs adds to
# docs/performance/results.csv instead. BLIPBUDDY_BENCH_VARIANT names the rows (default
# "current"); BLIPBUDDY_BENCH_SAMPLES fixes the sample count of the play-area figures
# (default 200, fewer for slow ones). Displays and temporary folder: see lib/env.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
update_docs=
if [ "${1:-}" = --update-docs ]; then
    update_docs=1
    shift
fi
build=$(cd "${1:-$here/../build}" && pwd)
if [ -n "${2:-}" ]; then
    csv=$2
elif [ -n "$update_docs" ]; then
    csv=$here/../docs/performance/results.csv
else
    csv=$build/bench/results-$(date +%Y%m%d-%H%M%S).csv
fi
mkdir -p "$(dirname "$csv")"
touch "$csv"
export BLIPBUDDY_BENCH_CSV=$(cd "$(dirname "$csv")" && pwd)/$(basename "$csv")
echo "results: $BLIPBUDDY_BENCH_CSV"
runs=${BLIPBUDDY_BENCH_RUNS:-7}

"$here/playground.sh" "$build"
"$here/pictures.sh" "$build"
"$here/sound_latency.sh" "$build" "$runs"
BLIPBUDDY_BENCH_OWN_FOLDER=1 "$here/startup.sh" "$build" "$runs"
"$here/crowded.sh" "$build" 3
(cd "$build/bench/bench_makeboard" && QT_QPA_PLATFORM=offscreen ./bench_makeboard | grep '^BENCH')
