# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmark scripts: a private X server (Xvfb), a private PulseAudio server
# with a null sink, private settings, and clean-up of exactly what was started.

BENCH_PIDS=()
# The temporary folder: BLIPBUDDY_BENCH_TMPDIR, else TMPDIR, else /tmp.
BENCH_TMP=$(mktemp -d "${BLIPBUDDY_BENCH_TMPDIR:-${TMPDIR:-/tmp}}/blipbuddy-bench.XXXXXX")

bench_cleanup() {
    local pid
    # The session bus forked itself: it is no child to wait for, and a failing wait under the
    # scripts' set -e ended this trap here, leaving PulseAudio running and the folder behind.
    for pid in "${BENCH_PIDS[@]}"; do
        kill "$pid" 2>/dev/null && { wait "$pid" 2>/dev/null || true; }
    done
    if [ -n "${BENCH_PULSE_STARTED:-}" ]; then
        pactl exit 2>/dev/null && sleep 0.3 || true
    fi
    rm -rf "$BENCH_TMP"
}
trap bench_cleanup EXIT

# Starts Xvfb on the first free display of BLIPBUDDY_BENCH_DISPLAYS ("FIRST-LAST", default
# 90-119) with the given screen (default 1600x1000x24) and exports DISPLAY and
# QT_QPA_PLATFORM=xcb. The lock files are where the X server keeps them, in /tmp.
bench_start_xvfb() {
    local screen=${1:-1600x1000x24} n range=${BLIPBUDDY_BENCH_DISPLAYS:-90-119}
    for n in $(seq "${range%-*}" "${range#*-}"); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 "$screen" -nolisten tcp >"$BENCH_TMP/xvfb.log" 2>&1 &
        BENCH_PIDS+=($!)
        export DISPLAY=":$n" QT_QPA_PLATFORM=xcb
        local i
        for i in $(seq 50); do
            xdpyinfo >/dev/null 2>&1 && return 0
            sleep 0.1
        done
        echo "Xvfb did not start on :$n" >&2
        return 1
    done
    echo "no free X display" >&2
    return 1
}

# Starts PulseAudio in a private runtime folder with one null sink, the default sink, and
# exports XDG_RUNTIME_DIR and BLIPBUDDY_BENCH_MONITOR.
bench_start_pulse() {
    export XDG_RUNTIME_DIR="$BENCH_TMP/run"
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    pulseaudio -D --exit-idle-time=-1 -n --load="module-null-sink sink_name=bench" \
        --load="module-native-protocol-unix" >"$BENCH_TMP/pulse.log" 2>&1
    BENCH_PULSE_STARTED=1
    local i
    for i in $(seq 50); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    pactl set-default-sink bench
    export BLIPBUDDY_BENCH_MONITOR=bench.monitor
}

# A private session bus, as every desktop session has one: without it the game's one-game
# check (a name on the session bus) has Qt autolaunch a bus through dbus-launch at every start
# (tens of milliseconds), which no user's start pays. Exports DBUS_SESSION_BUS_ADDRESS.
bench_start_session_bus() {
    local info
    info=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1)
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$info")
    export DBUS_SESSION_BUS_ADDRESS
    BENCH_PIDS+=("$(sed -n 2p <<<"$info")")
}

# Private settings for the game: the given language (default English) with sound on.
bench_private_settings() {
    export XDG_CONFIG_HOME="$BENCH_TMP/config"
    mkdir -p "$XDG_CONFIG_HOME/zemvolt"
    cat >"$XDG_CONFIG_HOME/zemvolt/qblipbuddy.conf" <<CONF
[General]
Gameboard=default_theme.theme
Language=${1:-english.soundtheme}
Sound=on
CONF
}

# The programs a whole-program benchmark runs, from the build folder given: names (probe and
# game, and base when BLIPBUDDY_BENCH_BASE_BUILD names another build, as variant "before"),
# program[name], variant[name], and timer, the frame timer; each must have been built.
bench_choose_programs() {
    local build=$1 name file
    timer="$build/bench/tools/bench_frametimer"
    names=(probe game)
    declare -gA program variant
    program[probe]=$build/bench/probe/bench_probe
    variant[probe]=probe
    program[game]=$build/blipbuddy
    variant[game]=${BLIPBUDDY_BENCH_VARIANT:-current}
    if [ -n "${BLIPBUDDY_BENCH_BASE_BUILD:-}" ]; then
        names+=(base)
        program[base]=$BLIPBUDDY_BENCH_BASE_BUILD/blipbuddy
        variant[base]=before
        variant[game]=after
    fi
    for file in "${program[@]}" "$timer"; do
        [ -x "$file" ] || { echo "missing $file (build it first)" >&2; exit 1; }
    done
}

# Appends one whole-program figure to $BLIPBUDDY_BENCH_CSV when it is set.
bench_report() { # figure variant value runs
    [ -n "${BLIPBUDDY_BENCH_CSV:-}" ] || return 0
    [ -s "$BLIPBUDDY_BENCH_CSV" ] || echo "figure,variant,n,median_ms,p99_ms,first_ms,max_ms,count" >"$BLIPBUDDY_BENCH_CSV"
    echo "$1,$2,1,$3,,,,$4" >>"$BLIPBUDDY_BENCH_CSV"
}

# median of the numbers on standard input
bench_median() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
