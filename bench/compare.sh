#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Before and after in one run: builds the game at git revision BASE (with today's bench/ in
# it) beside the current build, then runs every figure for both, alternating, into one CSV,
# and draws docs/performance/growth.png from it.
#
#   bench/compare.sh BASE [BUILD_DIR] [CSV]
#       (defaults: build, docs/performance/results.csv, which is replaced)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
base=${1:?usage: compare.sh BASE [BUILD_DIR] [CSV]}
build=$(cd "${2:-$top/build}" && pwd)
csv=${3:-$top/docs/performance/results.csv}
work=${BLIPBUDDY_BENCH_BASE_DIR:-${BLIPBUDDY_BENCH_TMPDIR:-${TMPDIR:-/tmp}}/blipbuddy-base-$(git -C "$top" rev-parse --short "$base")}

if [ ! -x "$work/build/blipbuddy" ]; then
    rm -rf "$work"
    mkdir -p "$work/src"
    git -C "$top" archive "$base" | tar -x -C "$work/src"
    rm -rf "$work/src/bench"
    cp -r "$here" "$work/src/bench"
    cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build "$work/build" --target blipbuddy bench_playground bench_sound bench_probe bench_frametimer
cmake --build "$build" --target blipbuddy bench_playground bench_sound bench_probe bench_frametimer

# BLIPBUDDY_BENCH_KEEP_CSV=1 adds to an existing CSV; BLIPBUDDY_BENCH_FUNCTIONS chooses the
# play-area functions (default all), BLIPBUDDY_BENCH_PARTS the parts (default
# "playground sound startup callgrind"; "memory4k" adds memory at 4K, bench/memory4k.sh).
[ -n "${BLIPBUDDY_BENCH_KEEP_CSV:-}" ] || rm -f "$csv"
read -r -a functions <<<"${BLIPBUDDY_BENCH_FUNCTIONS:-pickUpPalette pickUpStacked putDownNew putDownMove repaint save load switchGameboard}"
parts=" ${BLIPBUDDY_BENCH_PARTS:-playground sound startup callgrind} "
# The slowest rows (10,000 items) take minutes; Qt Test's default limit is 5 minutes.
export QTEST_FUNCTION_TIMEOUT=3600000
runs=${BLIPBUDDY_BENCH_RUNS:-7}
export BLIPBUDDY_BENCH_CSV
BLIPBUDDY_BENCH_CSV=$(mkdir -p "$(dirname "$csv")" && cd "$(dirname "$csv")" && pwd)/$(basename "$csv")
[[ $parts == *" playground "* ]] && (
    # shellcheck source=lib/env.sh
    . "$here/lib/env.sh"
    bench_start_xvfb "${BLIPBUDDY_BENCH_SCREEN:-2560x1600x24}"
    bench_start_pulse
    for function in "${functions[@]}"; do
        for side in before after; do
            dir=$work/build
            [ "$side" = after ] && dir=$build
            (cd "$dir/bench/bench_playground" &&
                BLIPBUDDY_BENCH_VARIANT=$side ./bench_playground "$function" | grep -E '^(BENCH|FAIL)') || true
        done
    done
)
for side in before after; do
    dir=$work/build
    [ "$side" = after ] && dir=$build
    [[ $parts == *" sound "* ]] && { BLIPBUDDY_BENCH_VARIANT=$side "$here/sound_latency.sh" "$dir" "$runs" || true; }
done
[[ $parts == *" startup "* ]] && { BLIPBUDDY_BENCH_BASE_BUILD=$work/build "$here/startup.sh" "$build" "$runs" || true; }
[[ $parts == *" memory4k "* ]] && { BLIPBUDDY_BENCH_BASE_BUILD=$work/build "$here/memory4k.sh" "$build" "$runs" || true; }
for side in before after; do
    dir=$work/build
    [ "$side" = after ] && dir=$build
    [[ $parts == *" callgrind "* ]] && { BLIPBUDDY_BENCH_VARIANT=$side "$here/callgrind.sh" "$dir" || true; }
done
"$top/tools/performance/plot_growth.sh" "$csv" "$top/docs/performance/growth.png"
