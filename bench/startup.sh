#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time (exec to the main window being mapped), the CPU time used by then
# and the peak memory of the editor against its floor, bench/bare_window: a Qt
# main window of the same size with a menu bar and a label, the least Qt window
# that shows text. Both are built with the same flags and run on a fresh Xvfb
# without a window manager, on a free display picked at random, each run inside a
# session bus of its own (dbus-run-session): without one, D-Bus autolaunch would
# cost every window with a menu bar extra time and leave a dbus-launch behind.
# With --one-bus, every run shares one session bus started for the whole run
# instead, as on a desktop, where the bus is up long before any program starts.
# Runs alternate (ABBA order) after one untimed run of each; the figures are
# medians. On a busy machine the wall times spread; the CPU times much less.
# Usage: bench/startup.sh [--one-bus] [RUNS]   (BUILD_DIR, default build-bench)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
one_bus=
if [ "${1:-}" = --one-bus ]; then
    one_bus=1
    shift
fi
runs=${1:-21}
source "$root/bench/lib.sh"
need_packages xvfb dbus-daemon
bench_build vantrel bare_window startup_probe
probe="$build_dir/bench/startup_probe"
app="$build_dir/vantrel"
floor="$build_dir/bench/bare_window"

# Every program this script starts carries this mark, so that the end can find
# anything of ours that outlived the run.
mark="VANTREL_BENCH_MARK=startup-$$-$RANDOM$RANDOM"
runtime=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-runtime-XXXXXX")
export XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER

ours() {
    grep -lszx "$mark" /proc/[0-9]*/environ | cut -d/ -f3 || true
}

xvfb=
bus_pid=
cleanup() {
    if [ -n "$bus_pid" ]; then
        kill "$bus_pid" 2>/dev/null || true
    fi
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    local left
    mapfile -t left < <(ours)
    if [ ${#left[@]} -gt 0 ]; then
        echo "left behind, now ended:" >&2
        ps -o pid=,args= -p "$(IFS=,; echo "${left[*]}")" >&2 || true
        kill "${left[@]}" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT
trap "exit 130" INT TERM HUP

start_display env "$mark"

bus_run=(dbus-run-session --)
if [ -n "$one_bus" ]; then
    { read -r bus_address && read -r bus_pid; } < <(env "$mark" dbus-daemon --session --fork --print-address=1 --print-pid=1)
    bus_run=(env DBUS_SESSION_BUS_ADDRESS="$bus_address")
fi

# One run of the probe in a session bus of its own, or in the one bus; the bus's
# complaints (a root without the right to raise its file limit) are shown only
# when the run fails.
measure() {
    local out
    if ! out=$(env "$mark" "${bus_run[@]}" "$probe" "$@" 2>"$runtime/stderr"); then
        cat "$runtime/stderr" >&2
        exit 1
    fi
    echo "$out"
}
measure "$app" >/dev/null # once each untimed, so that both start from a warm cache
measure "$floor" >/dev/null

declare -a app_ms app_cpu app_kib floor_ms floor_cpu floor_kib
run_app() {
    local out
    out=$(measure "$app")
    read -r _ ms _ cpu _ kib <<<"$out"
    app_ms+=("$ms") app_cpu+=("$cpu") app_kib+=("$kib")
}
run_floor() {
    local out
    out=$(measure "$floor")
    read -r _ ms _ cpu _ kib <<<"$out"
    floor_ms+=("$ms") floor_cpu+=("$cpu") floor_kib+=("$kib")
}
for ((i = 0; i < runs; i++)); do
    if ((i % 2 == 0)); then run_app; run_floor; else run_floor; run_app; fi
done

stats() { # median (min..max)
    printf '%s\n' "$@" | sort -g | awk '{a[NR] = $1} END {printf "%s (%s..%s)", a[int((NR + 1) / 2)], a[1], a[NR]}'
}
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
bus_said="each in its own dbus-run-session"
[ -z "$one_bus" ] || bus_said="all in one session bus"
echo "medians (min..max) of $runs alternating runs on display $DISPLAY, $bus_said"
echo "start-up ms:     vantrel $(stats "${app_ms[@]}"), floor $(stats "${floor_ms[@]}")"
echo "CPU ms by then:  vantrel $(stats "${app_cpu[@]}"), floor $(stats "${floor_cpu[@]}")"
echo "peak memory KiB: vantrel $(stats "${app_kib[@]}"), floor $(stats "${floor_kib[@]}")"
echo "ratios vantrel/floor: start-up $(ratio "$(median "${app_ms[@]}")" "$(median "${floor_ms[@]}")")," \
    "CPU $(ratio "$(median "${app_cpu[@]}")" "$(median "${floor_cpu[@]}")")," \
    "peak memory $(ratio "$(median "${app_kib[@]}")" "$(median "${floor_kib[@]}")")"
