#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# wine-run.sh QT_BIN PROGRAM.exe ARGS...: runs a Windows program of the cross build
# under wine64, in the Wine prefix of the run (WINEPREFIX, made by windows-tests.sh)
# and without a display (the tests draw with Qt's minimal platform), finding Qt's
# DLLs in QT_BIN and MinGW's runtime where Debian installs it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
qt_bin=$1
shift
dlls="$(windows_path "$qt_bin");$(windows_path /usr/lib/gcc/x86_64-w64-mingw32/12-posix)"
dlls+=";$(windows_path /usr/x86_64-w64-mingw32/lib)"
# Tests that need a user whom a mode refuses skip when Wine runs as root.
as_root=()
[ "$(id -u)" -ne 0 ] || as_root=(VANTREL_WINE_AS_ROOT=1)
# VANTREL_WINE_DISPLAY: the private X display for tests that draw real windows.
display=(-u DISPLAY)
[ -z "${VANTREL_WINE_DISPLAY:-}" ] || display=(DISPLAY="$VANTREL_WINE_DISPLAY")
exec env -u WAYLAND_DISPLAY "${display[@]}" WINEPATH="$dlls" "${as_root[@]}" WINEDEBUG="${WINEDEBUG:--all}" WINEDLLOVERRIDES="mscoree,mshtml=" "$wine" "$@"
