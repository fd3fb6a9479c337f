#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# usage: metadata_test.sh BUILD_DIR SOURCE_DIR VERSION
# What the desktop, software centres and man read about the game, checked without root.
set -euo pipefail
build_dir=$1
source_dir=$2
version=$3
desktop=$source_dir/data/desktop/net.zemvolt.BlipBuddy.desktop
metainfo=$source_dir/data/desktop/net.zemvolt.BlipBuddy.metainfo.xml
fail() {
    echo "FAIL: $*"
    exit 1
}

echo "== desktop entry and AppStream metainfo"
desktop-file-validate "$desktop"
appstreamcli validate --no-net --pedantic "$metainfo"

echo "== screenshots: published from docs/screenshots/"
base=https://zemvolt.net/blipbuddy/screenshots/
images=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's/<[^>]*>//g')
[ -n "$images" ] || fail "no screenshot"
for url in $images; do
    [ "${url#"$base"}" != "$url" ] || fail "$url is not below $base"
    [ -f "$source_dir/docs/screenshots/${url#"$base"}" ] || fail "$url has no file in docs/screenshots"
    echo "$url"
done
# Every board's picture (the full-screen one shows a board already listed).
for file in "$source_dir"/docs/screenshots/*.png; do
    name=$(basename "$file")
    case $name in *-fullscreen.png) continue ;; esac
    echo "$images" | grep -qx "$base$name" || fail "docs/screenshots/$name is not listed"
done

echo "== one version and date for the program, its release notes and its changelog"
release=$(grep -o '<release version="[^"]*" date="[^"]*"' "$metainfo" | head -1)
release_version=$(echo "$release" | cut -d'"' -f2)
release_date=$(echo "$release" | cut -d'"' -f4)
changelog_version=$(dpkg-parsechangelog -l "$source_dir/packaging/changelog" -S Version)
changelog_date=$(date -u -d "$(dpkg-parsechangelog -l "$source_dir/packaging/changelog" -S Date)" +%F)
echo "program $version; metainfo $release_version of $release_date; changelog $changelog_version of $changelog_date"
[ "$release_version" = "$version" ] || fail "the newest AppStream release is not $version"
[ "$changelog_version" = "$version" ] || fail "the newest changelog entry is not $version"
[ "$release_date" = "$changelog_date" ] || fail "the AppStream release and the changelog disagree on the date"

echo "== copyright file"
python3 "$(dirname "$0")/check_copyright.py" "$source_dir/packaging/copyright"

echo "== manual page"
page=$build_dir/packaging/blipbuddy.6
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns about $page: $warnings"
grep -q "^\.TH BLIPBUDDY 6 .*\"Blip Buddy $version\"" "$page" || fail "the manual page is not of version $version"
echo "PASS: desktop entry, metainfo, screenshots, versions, copyright and manual page"
