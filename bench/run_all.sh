#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every wall-time figure of the game, appended to a CSV file: the play-area benchmarks in a
# 1920 x 1080 view, click to sound, start-up and idle memory.
#
#   bench/run_all.sh [BUILD_DIR] [CSV]   (defaults: build, docs/performance/results.csv)
#
# BLIPBUDDY_BENCH_VARIANT names the rows (default "current"); BLIPBUDDY_BENCH_SAMPLES fixes
# the sample count of the play-area figures (default 200, fewer for slow ones).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
csv=${2:-$here/../docs/performance/results.csv}
mkdir -p "$(dirname "$csv")"
touch "$csv"
export BLIPBUDDY_BENCH_CSV=$(cd "$(dirname "$csv")" && pwd)/$(basename "$csv")
runs=${BLIPBUDDY_BENCH_RUNS:-7}

"$here/playground.sh" "$build"
"$here/sound_latency.sh" "$build" "$runs"
"$here/startup.sh" "$build" "$runs"
