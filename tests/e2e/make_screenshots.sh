#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's screenshots: each gameboard with a few pictures placed, at the default window
# size (half of a 1600x1000 screen), the Garden in full screen, the board chooser and the gallery,
# and the Garden in Arabic (right to left), all written to docs/screenshots/.
# It drives the real program in an Xvfb of its own, like the end-to-end tests.
# usage: tests/e2e/make_screenshots.sh [BUILD_DIR]   (default: build; the program must be built)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=$(cd "${1:-$source_dir/build}" && pwd)
for scenario in screenshots pictureshots arabicshot; do
    python3 "$source_dir/tests/e2e/blipbuddy_e2e.py" --binary "$build_dir/blipbuddy" \
        --artifacts "$build_dir/screenshot-failures" --out "$source_dir/docs/screenshots" "$scenario"
done
