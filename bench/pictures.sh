#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the board chooser and gallery benchmarks in a 1920 x 1080 view under a private Xvfb.
#
#   bench/pictures.sh [BUILD_DIR] [FUNCTION ...]      e.g. bench/pictures.sh build chooser
#
# Prints one BENCH line per figure and its floor (median, 99th percentile, first sample,
# maximum); BLIPBUDDY_BENCH_CSV appends them to a CSV file.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
shift || true
# shellcheck source=lib/env.sh
. "$here/lib/env.sh"
bench_start_xvfb "${BLIPBUDDY_BENCH_SCREEN:-2560x1600x24}"
cd "$build/bench/bench_pictures"
./bench_pictures "$@" | grep -E '^(BENCH|FAIL|Totals)'
