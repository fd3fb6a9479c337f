#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Blip Buddy's one-stop script.
#   ./build.sh play   install what is missing, build, and start the game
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
build_dir=${BUILD_DIR:-build}

install_missing() {
    local wanted missing=()
    wanted=$(grep -v -e '^#' -e '^$' tools/debian-packages.txt)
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

configure_and_build() {
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$build_dir" --parallel
}

case "$mode" in
play)
    install_missing
    configure_and_build
    exec "$build_dir/blipbuddy"
    ;;
test)
    install_missing
    tools/check-format.sh
    configure_and_build
    tools/run-clang-tidy.sh "$build_dir"
    ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" --timeout 600
    tools/run-hardening.sh
    ;;
*)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
