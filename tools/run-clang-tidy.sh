#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy (.clang-tidy) on the project's sources, from the compile commands of a build;
# fails on any finding.
#   tools/run-clang-tidy.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json: configure first" >&2; exit 1; }
files=$(git ls-files 'src/*.cpp' 2>/dev/null || find src -name '*.cpp')
status=0
# shellcheck disable=SC2086
output=$(printf '%s\n' $files | xargs -P "$(nproc)" -n 2 clang-tidy -p "$build" --quiet 2>&1) || status=$?
printf '%s\n' "$output" | grep -v -e 'warnings\? generated\.$' -e '^Suppressed [0-9]* warnings' \
    -e 'Use -header-filter' -e 'Use -system-headers' -e '^$' || true
if [ "$status" -ne 0 ]; then
    echo "clang-tidy: findings above" >&2
    exit 1
fi
echo "clang-tidy: $(echo "$files" | wc -l) files clean"
