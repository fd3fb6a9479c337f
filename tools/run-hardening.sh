#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole test suite under AddressSanitizer, UndefinedBehaviorSanitizer and leak checking,
# the threaded tests under ThreadSanitizer (suppressions: tools/tsan.supp), then each fuzz
# target briefly on a copy of its seed corpus.
#   FUZZ_SECONDS   seconds per fuzz target (default 15)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

echo "== sanitizer build and test suite"
cmake --preset asan
cmake --build --preset asan --parallel "$jobs"
ctest --preset asan --parallel "$jobs" --timeout 900

echo "== ThreadSanitizer build and the threaded tests"
cmake --preset tsan
cmake --build --preset tsan --parallel "$jobs"
ctest --preset tsan

echo "== fuzz targets"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBLIPBUDDY_FUZZ=ON -DBLIPBUDDY_BENCHMARKS=OFF
cmake --build build-fuzz --parallel "$jobs" --target fuzz_savedgame fuzz_theme fuzz_soundtheme fuzz_worddecoder
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in savedgame theme soundtheme worddecoder; do
    mkdir -p "$work/$target"
    cp fuzz/corpus/$target/* "$work/$target/"
    (cd build-fuzz/fuzz/fuzz_$target &&
        ./fuzz_$target -max_total_time="${FUZZ_SECONDS:-15}" -rss_limit_mb=512 -timeout=1 \
            -artifact_prefix="$work/" "$work/$target" 2>&1 | grep -E '^(Done|==[0-9]+==ERROR)|SUMMARY' || true)
    if ls "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* >/dev/null 2>&1; then
        echo "fuzz_$target found a failing input:"
        ls "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* 2>/dev/null
        exit 1
    fi
done
echo "hardening: sanitizer suite, threaded tests and fuzz targets clean"
