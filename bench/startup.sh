#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time (exec to the main window being mapped) and peak memory of the
# editor against a bare Qt main window built with the same flags, alternating
# runs on a fresh Xvfb without a window manager; medians. A second floor, the same
# window with a one-entry menu bar, shows what drawing any text at all costs.
# Usage: bench/startup.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-21}
source "$root/scripts/lib/common.sh"
need_packages "${build_packages[@]}" xvfb libx11-dev libbenchmark-dev bc
build "$root/build-bench" -DVANTREL_BENCH=ON >/dev/null

export DISPLAY=:93 XDG_RUNTIME_DIR=/tmp/runtime-$(id -u)
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1

probe="$root/build-bench/bench/startup_probe"
bare="$root/build-bench/bench/bare_window"
declare -a app_ms app_kib bare_ms bare_kib menu_ms menu_kib
for ((i = 0; i < runs; i++)); do
    read -r _ ms _ kib < <("$probe" "$root/build-bench/vantrel"); app_ms+=("$ms"); app_kib+=("$kib")
    read -r _ ms _ kib < <("$probe" "$bare"); bare_ms+=("$ms"); bare_kib+=("$kib")
    read -r _ ms _ kib < <("$probe" "$bare" --menu); menu_ms+=("$ms"); menu_kib+=("$kib")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
am=$(median "${app_ms[@]}") bm=$(median "${bare_ms[@]}") mm=$(median "${menu_ms[@]}")
ak=$(median "${app_kib[@]}") bk=$(median "${bare_kib[@]}") mk=$(median "${menu_kib[@]}")
ratio() { printf '%.3f' "$(echo "$1 / $2" | bc -l)"; }
echo "medians of $runs alternating runs"
echo "start-up ms:     vantrel $am, bare window $bm (ratio $(ratio "$am" "$bm")), with menu $mm (ratio $(ratio "$am" "$mm"))"
echo "peak memory KiB: vantrel $ak, bare window $bk (ratio $(ratio "$ak" "$bk")), with menu $mk (ratio $(ratio "$ak" "$mk"))"
