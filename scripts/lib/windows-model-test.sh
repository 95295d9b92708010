#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# windows-model-test.sh DIR: cross-builds the data model and its Windows file test
# with MinGW into DIR, warnings as errors, and runs the test under Wine in a
# throwaway prefix. Wine runs as an ordinary user, the player (4242:4242 when
# this runs as root), so that read-only files and folders that refuse new files
# refuse for real, as they do for players. As root this also makes what only root
# can: a file of another user that the player's group may write, and a drive too
# small for two copies of a file. (No Qt for Windows is at hand here; the window
# code uses only Qt's portable API.)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$1

cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
      -DVANTREL_GUI=OFF -DBUILD_TESTING=ON -DVANTREL_WERROR=ON >/dev/null
cmake --build "$build" --target tst_windows_files -j2

source "$root/scripts/lib/wine.sh"
if [ ! -x "$wine" ]; then
    echo "wine64 is not installed (apt-get install wine64): the Windows build is not run" >&2
    exit 77
fi

work=$(mktemp -d)
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=4242 --regid=4242 --clear-groups)
    chown 4242:4242 "$work"
fi
wine_env=(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR HOME="$work" WINEPREFIX="$work/prefix"
          WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=")
cleanup() {
    "${as_user[@]}" "${wine_env[@]}" "$wineserver" -k 2>/dev/null || true
    if mountpoint -q "$work/full" 2>/dev/null; then
        umount "$work/full" || true
    fi
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

cp "$build/src/save/tests/windows/tst_windows_files.exe" "$root/src/testsupport/data/euro.cfg" "$work/"
# A folder that refuses new files to the user Wine runs as, with a file in it that
# the user may write.
mkdir "$work/locked"
cp "$root/src/testsupport/data/euro.cfg" "$work/locked/"
chmod 0666 "$work/locked/euro.cfg"
chmod 0555 "$work/locked"

options=(--root 'C:' --locked "$(windows_path "$work/locked")")
if [ "$(id -u)" -eq 0 ]; then
    # Another user's file, with an extended attribute, that the player's group may write.
    mkdir "$work/owners"
    cp "$root/src/testsupport/data/euro.cfg" "$work/owners/theirs.cfg"
    chown 4243:4242 "$work/owners/theirs.cfg"
    chmod 0660 "$work/owners/theirs.cfg"
    chown 4242:4242 "$work/owners"
    if setfattr -n user.origin -v mod-manager "$work/owners/theirs.cfg" 2>/dev/null; then
        options+=(--owners "$(windows_path "$work/owners")")
    fi
    # A drive of 64 KiB for the player, visible to Wine through Z:.
    mkdir "$work/full"
    if mount -t tmpfs -o size=64k,uid=4242,gid=4242,mode=0755 vantrel-full "$work/full"; then
        options+=(--full "$(windows_path "$work/full")")
    fi
fi
# The test's folders go to C:\Users of the throwaway prefix. It starts in the work
# folder, which the player may enter wherever the clone is.
cd "$work"
"${as_user[@]}" "${wine_env[@]}" "$wine" "$work/tst_windows_files.exe" "$(windows_path "$work/euro.cfg")" "${options[@]}"
