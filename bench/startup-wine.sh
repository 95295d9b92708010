#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the Windows vantrel.exe under Wine (launch to its window "Vantrel"
# being mapped) against its floor, bench/bare_window.cpp (a Qt main window of the
# same size with a menu bar and a label) built for Windows the same way (-O3
# -DNDEBUG, the same Qt and runtime DLLs from the same folder). Both run on a
# private Xvfb with openbox, in one Wine prefix whose wineserver stays up for the
# whole run, so that neither pays for starting Wine itself. Runs alternate (ABBA)
# after one untimed run of each; the figures are medians.
# Usage: bench/startup-wine.sh [RUNS]   (the release from scripts/windows, in
# VANTREL_WINDOWS_BUILD, default build-windows; run scripts/windows first)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-11}
build=${VANTREL_WINDOWS_BUILD:-$root/build-windows}
source "$root/scripts/lib/common.sh"
source "$root/scripts/lib/windows-qt.sh"
need_packages "${windows_packages[@]}" "${windows_test_packages[@]}"
qt=$(qt_windows)
release=$(echo "$build"/release/vantrel-*)
[ -x "$release/vantrel.exe" ] || { echo "no release in $build: run scripts/windows first" >&2; exit 1; }

work=$(mktemp -d)
source "$root/scripts/lib/wine.sh"
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
xvfb= wm=
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    for pid in $wm $xvfb; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# The floor, compiled as CMake's Release build compiles the editor, beside it.
cp -r "$release" "$work/app"
# (The definitions are those CMake gives the editor's build with this Qt.)
x86_64-w64-mingw32-g++-posix -std=c++20 -O3 -DNDEBUG -mwindows -DMINGW_HAS_SECURE_API=1 -DQT_CORE_LIB -DQT_GUI_LIB \
    -DQT_NEEDS_QMAIN -DQT_NO_DEBUG -DQT_WIDGETS_LIB -DUNICODE -DWIN32 -DWIN64 -D_ENABLE_EXTENDED_ALIGNED_STORAGE \
    -D_UNICODE -D_WIN64 -isystem "$qt/include" -isystem "$qt/include/QtCore" -isystem "$qt/include/QtGui" \
    -isystem "$qt/include/QtWidgets" \
    -isystem "$qt/mkspecs/win32-g++" \
    "$root/bench/bare_window.cpp" -o "$work/app/bare_window.exe" \
    -L"$qt/lib" -lQt6Widgets -lQt6Gui -lQt6Core -lmingw32 -lQt6EntryPoint -lshell32
x86_64-w64-mingw32-strip "$work/app/bare_window.exe"

start_display
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
"$wine" wineboot -i >/dev/null 2>&1
"$wineserver" -w
"$wineserver" -p # stays up between the runs

# measure EXE TITLE: milliseconds from launch to the window TITLE being mapped.
measure() {
    local start end pid
    start=$(date +%s%N)
    "$wine" "$work/app/$1" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "$1 ended before its window showed" >&2; exit 1; }
        sleep 0.01
    done
    end=$(date +%s%N)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    while xdotool search --name "^$2\$" >/dev/null 2>&1; do sleep 0.05; done
    echo $(((end - start) / 1000000))
}
measure vantrel.exe Vantrel >/dev/null
measure bare_window.exe bare_window >/dev/null
app_ms=() floor_ms=()
for ((i = 0; i < runs; i++)); do
    if ((i % 2 == 0)); then
        app_ms+=("$(measure vantrel.exe Vantrel)")
        floor_ms+=("$(measure bare_window.exe bare_window)")
    else
        floor_ms+=("$(measure bare_window.exe bare_window)")
        app_ms+=("$(measure vantrel.exe Vantrel)")
    fi
done
stats() { printf '%s\n' "$@" | sort -g | awk '{a[NR] = $1} END {printf "%s (%s..%s)", a[int((NR + 1) / 2)], a[1], a[NR]}'; }
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
echo "medians (min..max) of $runs alternating runs under $("$wine" --version) on Xvfb $DISPLAY with openbox"
echo "start-up ms: vantrel.exe $(stats "${app_ms[@]}"), bare_window.exe $(stats "${floor_ms[@]}")"
awk -v a="$(median "${app_ms[@]}")" -v b="$(median "${floor_ms[@]}")" \
    'BEGIN {printf "ratio vantrel.exe/bare_window.exe: %.2f\n", a / b}'
