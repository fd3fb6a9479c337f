#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs play-area benchmarks in a 1920 x 1080 view under a private Xvfb and PulseAudio.
#
#   bench/playground.sh [BUILD_DIR] [FUNCTION[:ROW] ...]
#       e.g. bench/playground.sh build pickUpPalette:1000 repaint:500
#
# Without functions every figure runs. Prints one BENCH line per figure (median, 99th
# percentile, first sample, maximum); BLIPBUDDY_BENCH_CSV appends them to a CSV file.
# BLIPBUDDY_BENCH_SCREEN sets the Xvfb screen (default 2560x1600x24; resizeTo4k needs more).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
shift || true
# shellcheck source=lib/env.sh
. "$here/lib/env.sh"
bench_start_xvfb "${BLIPBUDDY_BENCH_SCREEN:-2560x1600x24}"
bench_start_pulse
cd "$build/bench/bench_playground"
# The slowest rows (10,000 items) take minutes; Qt Test's default limit is 5 minutes.
export QTEST_FUNCTION_TIMEOUT=3600000
./bench_playground "$@" | grep -E '^(BENCH|FAIL|Totals)'
