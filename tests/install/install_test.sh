#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build_dir=$1
# cpack cannot read the "Español" folder without a UTF-8 locale.
case "${LC_ALL:-${LC_CTYPE:-${LANG:-}}}" in
*UTF-8* | *utf8*) ;;
*) export LC_ALL=C.UTF-8 ;;
esac
source_dir=$2

work=$(mktemp -d)
xvfb_pid=
weston_pid=
app_pid=
installed=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    if [ -n "$installed" ] && dpkg-query -W -f='${Status}' blipbuddy 2>/dev/null | grep -q 'install ok installed'; then
        DEBIAN_FRONTEND=noninteractive apt-get remove -y -q blipbuddy >/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

echo "== building the package"
(cd "$work" && cpack -G DEB --config "$build_dir/CPackConfig.cmake" >cpack.log) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/blipbuddy_*.deb)

# No run path in the program or its modules: its libraries are the system's, and a run path
# would have them looked for elsewhere first.
dpkg-deb -x "$deb" "$work/contents"
for binary in "$work/contents/usr/games/blipbuddy" "$work"/contents/usr/lib/games/blipbuddy/*.so; do
    if readelf -d "$binary" | grep -qE '\((RUNPATH|RPATH)\)'; then
        echo "FAIL: ${binary#"$work/contents"} has a run path: $(readelf -d "$binary" | grep -E 'RUNPATH|RPATH')"
        exit 1
    fi
done

# Needs no root, so every developer sees a complaint; informational tags are shown, not fatal.
echo "== lintian"
lintian --fail-on error,warning --display-info "$deb" 2>&1 | grep -v '^running with root privileges' || true
lintian --fail-on error,warning "$deb" >/dev/null 2>&1 || { echo "FAIL: lintian reports errors or warnings"; exit 1; }

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: the package passes lintian; installing it needs root"
    exit 77
fi
if dpkg-query -W -f='${Status}' blipbuddy 2>/dev/null | grep -q 'install ok installed'; then
    echo "SKIP: a blipbuddy package is already installed; not touching it"
    exit 77
fi

echo "== checking the desktop entry and metainfo"
desktop-file-validate "$source_dir/data/desktop/net.zemvolt.BlipBuddy.desktop"
appstreamcli validate --no-net --pedantic "$source_dir/data/desktop/net.zemvolt.BlipBuddy.metainfo.xml"

echo "== installing $(basename "$deb") with apt"
installed=1
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >"$work/apt.log" || { cat "$work/apt.log"; exit 1; }
desktop=/usr/share/applications/net.zemvolt.BlipBuddy.desktop
test -f "$desktop"
test -f /usr/share/icons/hicolor/48x48/apps/net.zemvolt.BlipBuddy.png
test -f /usr/share/metainfo/net.zemvolt.BlipBuddy.metainfo.xml
test -x /usr/games/blipbuddy
test -f /usr/share/man/man6/blipbuddy.6.gz
test -f /usr/share/doc/blipbuddy/copyright
# The manual page's SEE ALSO names these.
for named in $(zcat /usr/share/man/man6/blipbuddy.6.gz | sed -n '/^\.SH SEE ALSO/,$s|^\.I \(/usr/[^ ]*\).*|\1|p'); do
    test -f "$named" || { echo "FAIL: the manual page names $named, which is not installed"; exit 1; }
done
data=/usr/share/games/blipbuddy
# The menu runs Exec through the desktop session's PATH: Debian's default for users
# (/etc/profile), which holds /usr/games; root's PATH here does not.
export PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
program=$(command -v "${exec_line%% *}") || { echo "FAIL: $exec_line is not on the PATH"; exit 1; }
echo "menu command: $exec_line -> $program"
[ "$program" = /usr/games/blipbuddy ] || { echo "FAIL: the menu would start $program"; exit 1; }

echo "== starting the installed game under Xvfb"
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 10 display <&3
export DISPLAY=":$display"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
(cd / && QT_QPA_PLATFORM=xcb exec $exec_line) >"$work/app.log" 2>&1 &
app_pid=$!

window=
for _ in $(seq 100); do
    window=$(xdotool search --name '^Blip Buddy$' 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no window"; cat "$work/app.log"; exit 1; }

# The default board shows its own colour in the margins beside the drawing, and the sky of
# the drawing above its meadow.
expected=$(grep -o 'bgcolor="#[0-9a-fA-F]*"' "$data/pics/default_theme.theme" | cut -d'"' -f2 | tr a-f A-F)
for _ in $(seq 50); do
    import -window "$window" "$work/shot.png"
    geometry=$(identify -format '%w %h' "$work/shot.png")
    read -r width height <<<"$geometry"
    margin=$(convert "$work/shot.png" -format "%[hex:p{3,$((height - 10))}]" info: | cut -c1-6)
    [ "#$margin" = "$expected" ] && break
    sleep 0.1
done
echo "window ${width}x${height}, margin colour #$margin, expected $expected"
[ "#$margin" = "$expected" ] || { echo "FAIL: the default gameboard is not shown"; exit 1; }
# The stream the words are spoken through is loaded after the first frame, from where the
# package put it.
modules=$(dpkg -L blipbuddy | grep '/blipbuddy-.*\.so$')
echo "modules: $(echo $modules)"
[ "$(echo "$modules" | wc -l)" -eq 1 ] || { echo "FAIL: the package does not hold the speech module alone"; exit 1; }
stream=$(echo "$modules" | grep wordstream)
for _ in $(seq 50); do
    grep -q "$stream" "/proc/$app_pid/maps" && break
    sleep 0.1
done
grep -q "$stream" "/proc/$app_pid/maps" || { echo "FAIL: the game did not load $stream"; cat "$work/app.log"; exit 1; }
# The window's icon comes from the icon theme, where the package put it.
for _ in $(seq 50); do
    xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -q '_NET_WM_ICON(CARDINAL)' && break
    sleep 0.1
done
xprop -id "$window" _NET_WM_ICON | grep -q '_NET_WM_ICON(CARDINAL)' ||
    { echo "FAIL: the window has no icon"; cat "$work/app.log"; exit 1; }
echo "window icon: set"
kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=

echo "== starting the installed game on a Wayland-only session"
# A compositor without a screen and no X display to fall back to: the package's dependencies
# must bring the Wayland platform plugin.
weston --backend=headless-backend.so --socket=bb-install-wayland --idle-time=0 \
    >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/bb-install-wayland" ] && break
    sleep 0.1
done
(cd / && env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=bb-install-wayland \
    WAYLAND_DEBUG=client $exec_line) >"$work/wayland-app.log" 2>&1 &
app_pid=$!
for _ in $(seq 100); do
    grep -q 'set_app_id("net.zemvolt.BlipBuddy")' "$work/wayland-app.log" &&
        grep -q 'set_title("Blip Buddy")' "$work/wayland-app.log" && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
grep -q 'set_app_id("net.zemvolt.BlipBuddy")' "$work/wayland-app.log" ||
    { echo "FAIL: no native Wayland window"; tail -20 "$work/wayland-app.log"; exit 1; }
echo "Wayland: the window asked for its app id and title"
kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=
kill "$weston_pid"; wait "$weston_pid" 2>/dev/null || true; weston_pid=

echo "== removing the package"
DEBIAN_FRONTEND=noninteractive apt-get remove -y -q blipbuddy >"$work/apt.log"
installed=
for path in /usr/games/blipbuddy "$data" "$desktop" $modules; do
    [ ! -e "$path" ] || { echo "FAIL: $path left behind"; exit 1; }
done
echo "PASS: package built, installed, started from its desktop entry, on X and on Wayland, and removed"
