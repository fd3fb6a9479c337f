#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Blip Buddy's one-stop script.
#   ./build.sh play   install what the game needs, build the game alone, and start it
#   ./build.sh test   install what is missing, build, and run every test
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-play}

# The languages' folders have non-ASCII names ("Español"), which the tools only handle under a
# UTF-8 locale; a minimal system may have none set.
case "${LC_ALL:-${LC_CTYPE:-${LANG:-}}}" in
*UTF-8* | *utf8*) ;;
*) export LC_ALL=C.UTF-8 ;;
esac

# The packages one mode needs: playing only the "# build" and "# run" sections of the list.
wanted_packages() {
    if [ "$1" = play ]; then
        awk '/^# (build|run)$/ { keep = 1; next } /^# (test|benchmarks)/ { keep = 0; next }
             /^#/ || !NF { next } keep' tools/debian-packages.txt
    else
        grep -v -e '^#' -e '^$' tools/debian-packages.txt
    fi
}

install_missing() {
    local wanted missing=()
    wanted=$(wanted_packages "$1")
    for p in $wanted; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "These Debian packages are missing. Install them, then run this script again:" >&2
        echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

case "$mode" in
play)
    # The game alone, in a build folder of its own: no tests, benchmarks or fuzz targets.
    build_dir=${BUILD_DIR:-build-play}
    install_missing play
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBUILD_TESTING=OFF -DBLIPBUDDY_BENCHMARKS=OFF -DBLIPBUDDY_FUZZ=OFF
    cmake --build "$build_dir" --parallel --target blipbuddy
    exec "$build_dir/blipbuddy"
    ;;
test)
    build_dir=${BUILD_DIR:-build}
    install_missing test
    tools/check-format.sh
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$build_dir" --parallel
    tools/run-clang-tidy.sh "$build_dir"
    ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" --timeout 600
    tools/run-hardening.sh
    ;;
*)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
