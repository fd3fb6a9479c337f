#!/bin/sh
# Rebuilds the toolbar and menu icons in data/icons/ from Debian's
# adwaita-icon-theme package (made with version 43-1, Debian 12).
#
# Each icon is Adwaita's symbolic SVG, recoloured from its single dark fill
# (#2e3436) to one friendly colour per action, and rendered by rsvg-convert
# at exactly 16, 24 and 32 px as an 8-bit RGBA PNG with a transparent
# background: data/icons/<base>-<size>.png.
#
# Licence of the results: CC BY-SA 3.0 (United States) or LGPL-3, like the
# Adwaita icon theme (GNOME Project); see the "## Icons" section of CREDITS.md.
#
# Needs: apt-get install adwaita-icon-theme librsvg2-bin
# Optional check afterwards: imagemagick (identify).
# Usage: sh tools/icons/make_icons.sh        (from anywhere)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
out="$repo/data/icons"
src=/usr/share/icons/Adwaita/scalable/actions
made_with=43-1

command -v rsvg-convert >/dev/null 2>&1 || {
    echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2; exit 1; }
[ -d "$src" ] || {
    echo "$src is missing: apt-get install adwaita-icon-theme" >&2; exit 1; }
have=$(dpkg-query -W -f='${Version}' adwaita-icon-theme 2>/dev/null || echo unknown)
if [ "$have" != "$made_with" ]; then
    echo "note: adwaita-icon-theme is $have here; the committed icons were made from $made_with" >&2
fi

# base            colour (near the GNOME palette, at least 3:1 against a light toolbar)
icons='
document-new      #1e8e54
document-save     #1c71d8
document-open     #d95a00
document-print    #813d9c
application-exit  #c01c28
edit-undo         #2190a4
edit-redo         #2190a4
view-fullscreen   #c64d8f
view-grid         #e66100
star-new          #c88800
insert-image      #26a269
edit-delete       #c01c28
zoom-in           #c88800
zoom-out          #c88800
object-flip-horizontal #e5a50a
object-rotate-right    #3a944a
'

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM
mkdir -p "$out"

echo "$icons" | while read -r base colour; do
    [ -n "$base" ] || continue
    svg="$src/$base-symbolic.svg"
    [ -f "$svg" ] || { echo "missing $svg" >&2; exit 1; }
    grep -q '#2e3436' "$svg" || { echo "$svg has no #2e3436 fill to recolour" >&2; exit 1; }
    sed "s/#2e3436/$colour/g" "$svg" > "$tmp/$base.svg"
    sizes='16 24 32'
    # The board chooser's button is the tool bar's big one.
    [ "$base" = view-grid ] && sizes='16 24 32 48'
    for size in $sizes; do
        rsvg-convert --format=png --width="$size" --height="$size" \
            --output="$out/$base-$size.png" "$tmp/$base.svg"
    done
done

# Check: every file is a PNG of the right size with an alpha channel.
if command -v identify >/dev/null 2>&1; then
    bad=0
    for f in "$out"/*-16.png "$out"/*-24.png "$out"/*-32.png "$out"/*-48.png; do
        want=$(basename "$f" .png); want=${want##*-}
        got=$(identify -format '%m %wx%h %[channels]' "$f")
        case "$got" in
            "PNG ${want}x${want} srgba"|"PNG ${want}x${want} rgba") ;;
            *) echo "bad icon $f: $got" >&2; bad=1 ;;
        esac
    done
    [ "$bad" = 0 ] || exit 1
fi
echo "icons written to $out"
