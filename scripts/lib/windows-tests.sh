#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build under Wine, as CTest runs it from a Linux build (label windows):
#   windows-tests.sh build DIR       scripts/windows into DIR with the tests, the zip
#                                    and the installer in DIR/dist; a fresh Wine prefix
#                                    DIR/wine-prefix that every step below shares
#   windows-tests.sh ctest DIR TEST [display [DPI]]
#                                    one QtTest program of that build under Wine, with
#                                    Qt's minimal platform or, with display, its windows
#                                    platform on a private X display at DPI dots per
#                                    inch (96 unless given)
#   windows-tests.sh window DIR      from the zip alone: vantrel-cli.exe shows the 84
#                                    places; vantrel.exe on a private X display with a
#                                    window manager opens euro.cfg given as Z:\..., shows
#                                    its window "Vantrel" and no error box, and Ctrl+S
#                                    saves the file byte for byte
#   windows-tests.sh history DIR     from the zip alone: two vantrel-cli.exe sets keep
#                                    three versions under the prefix's AppData\Local;
#                                    two sets at once, 20 rounds, keep every edit and
#                                    every version
#   windows-tests.sh places DIR      from the zip alone: vantrel-cli.exe imports no
#                                    SHELL32; with a euro.cfg under the prefix's
#                                    Program Files (x86) and another in the user's
#                                    VirtualStore, show lists the VirtualStore copy's
#                                    places and says so, set changes that copy only;
#                                    without a copy nothing changes; a save refused
#                                    with access denied names the way out
#   windows-tests.sh setup DIR       setup.exe /S installs under Program Files with an
#                                    uninstaller in Add/Remove Programs and vantrel-cli
#                                    on the user's PATH, "Open with Vantrel" in the
#                                    system's language and an installed README.txt;
#                                    that removes it, leaving the PATH and the registry
#                                    as they were and the user's history kept
#   windows-tests.sh cleanup DIR     ends the prefix's wineserver
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/scripts/lib/common.sh"
step=$1
dir=$(realpath -m "$2")
export WINEPREFIX=$dir/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
source "$root/scripts/lib/wine.sh"

# wine_managed Y|N: whether a window manager places the prefix's windows.
wine_managed() {
    env -u DISPLAY "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d "$1" /f >/dev/null 2>&1
}

# The places' lines of the fixture, which every check below loads.
fixture=$root/src/testsupport/data/euro.cfg

case $step in
build)
    VANTREL_WINDOWS_BUILD=$dir VANTREL_WINDOWS_TESTS=ON VANTREL_WINDOWS_DIST=$dir/dist "$root/scripts/windows"
    # One prefix for the whole run: making one takes about 30 s.
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    env -u DISPLAY -u WAYLAND_DISPLAY "$wine" wineboot -i >/dev/null 2>&1
    "$wineserver" -w
    ;;
ctest)
    # QtTest's report reaches no pipe under Wine: it goes to a file, shown here.
    qt=$(sed -n 's|^Qt6_DIR:PATH=\(.*\)/lib/cmake/Qt6$|\1|p' "$dir/CMakeCache.txt")
    report=$(mktemp)
    xvfb=
    trap 'rm -f "$report"; [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true' EXIT
    platform=(QT_QPA_PLATFORM=minimal)
    if [ "${4:-}" = display ]; then
        # Windows drawn for real, on a private display: Qt for Windows has no
        # offscreen platform, and the minimal one makes no native windows.
        "$wineserver" -w
        # At the screen resolution asked for (96 dots per inch when none is).
        env -u DISPLAY "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
            /d "${5:-96}" /f >/dev/null 2>&1
        # The display has no window manager: Wine places its windows itself, as it
        # does unmanaged, rather than wait about a second for a manager at every
        # window it hides (tst_main: 376 s managed, 16 s not).
        wine_managed N
        "$wineserver" -w
        start_display
        platform=(QT_QPA_PLATFORM=windows VANTREL_WINE_DISPLAY="$DISPLAY")
    fi
    status=0
    env "${platform[@]}" timeout 540 "$root/scripts/lib/wine-run.sh" "$qt/bin" "$dir/$3.exe" \
        -o "$(windows_path "$report"),txt" || status=$?
    cat "$report"
    "$wineserver" -w
    exit $status
    ;;
window)
    work=$(mktemp -d)
    xvfb= wm= app=
    cleanup() {
        for pid in $app $wm $xvfb; do
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        done
        rm -rf "$work"
    }
    trap cleanup EXIT
    unzip -q "$dir"/dist/vantrel-*-windows-x64.zip -d "$work"
    release=$(echo "$work"/vantrel-*)
    mkdir "$work/game"
    cp "$fixture" "$work/game/euro.cfg"
    euro=$(windows_path "$work/game/euro.cfg")

    env -u DISPLAY "$wine" "$release/vantrel-cli.exe" show "$euro" >"$work/show.txt"
    places=$(wc -l <"$work/show.txt")
    echo "vantrel-cli.exe show: $places lines"
    [ "$places" -eq 84 ]
    # Into a file UTF-8 bytes as they are; on a console (Wine's, on a terminal
    # that script gives it) the same letters, whatever the console's code page.
    for club in "Atlético Madrid" "Malmö FF"; do
        grep -q "  $club\$" "$work/show.txt" || { echo "show into a file: no \"$club\" in UTF-8" >&2; exit 1; }
    done
    LANG=C.UTF-8 script -qec "env -u DISPLAY '$wine' '$release/vantrel-cli.exe' show '$euro'" /dev/null \
        </dev/null >"$work/console.txt"
    for club in "Atlético Madrid" "Malmö FF"; do
        grep -q "  $club"$'\r' "$work/console.txt" || {
            echo "show on a console: no \"$club\"; it showed:" >&2
            grep -a -E 'Spain  *Cup Winners|Sweden  *UEFA Cup  *1 ' "$work/console.txt" >&2
            exit 1
        }
    done
    echo "vantrel-cli.exe show: accents right on a console and in a file"

    start_display
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    wine_managed Y # as on a desktop: the window manager places vantrel.exe's window

    # A wineserver still up from a run without a display would keep this one from
    # drawing: wait for it to end.
    "$wineserver" -w
    # An old time on the file: a save shows as a new one, the bytes as they were.
    touch -d 2000-01-01 "$work/game/euro.cfg"
    "$wine" "$release/vantrel.exe" "$euro" >"$work/vantrel.log" 2>&1 &
    app=$!
    window=
    for _ in $(seq 120); do
        window=$(xdotool search --name '^Vantrel$' 2>/dev/null | head -1 || true)
        [ -n "$window" ] && break
        kill -0 "$app" 2>/dev/null || { cat "$work/vantrel.log" >&2; echo "vantrel.exe ended" >&2; exit 1; }
        sleep 0.5
    done
    [ -n "$window" ] || { cat "$work/vantrel.log" >&2; echo "no window \"Vantrel\" within a minute" >&2; exit 1; }
    echo "window \"Vantrel\" is up"
    # The file loads once the window is shown; an error would show in a box of its own.
    sleep 2
    windows() { xdotool search --onlyvisible --name . 2>/dev/null | while read -r w; do xdotool getwindowname "$w"; done; }
    shown=$(windows)
    if [ "$(echo "$shown" | wc -l)" -ne 1 ]; then
        echo "windows shown after loading, expected only the main window:" >&2
        echo "$shown" >&2
        exit 1
    fi
    xdotool windowactivate --sync "$window" key ctrl+s
    for _ in $(seq 60); do
        [ "$(stat -c %Y "$work/game/euro.cfg")" -gt 946684800 ] && break
        sleep 0.5
    done
    if [ "$(stat -c %Y "$work/game/euro.cfg")" -le 946684800 ]; then
        echo "Ctrl+S did not save euro.cfg; windows shown:" >&2
        windows >&2
        exit 1
    fi
    cmp "$fixture" "$work/game/euro.cfg"
    echo "Ctrl+S saved euro.cfg byte for byte"
    [ "$(windows | wc -l)" -eq 1 ] || { echo "a box after saving:" >&2; windows >&2; exit 1; }
    ;;
history)
    # From the zip alone: two saves of vantrel-cli.exe keep three versions (the file
    # found on disk and the two written), under the prefix's AppData\Local, and
    # nothing beside euro.cfg.
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    unzip -q "$dir"/dist/vantrel-*-windows-x64.zip -d "$work"
    release=$(echo "$work"/vantrel-*)
    mkdir "$work/game"
    cp "$fixture" "$work/game/euro.cfg"
    euro=$(windows_path "$work/game/euro.cfg")
    cli() { env -u DISPLAY -u WAYLAND_DISPLAY "$wine" "$release/vantrel-cli.exe" "$@"; }
    # One wineserver for the whole step: on a loaded machine a server that ends
    # between two runs can drop the next client's connection as it starts.
    env -u DISPLAY -u WAYLAND_DISPLAY "$wineserver" -p 2>/dev/null || true
    trap '"$wineserver" -k 2>/dev/null; rm -rf "$work"' EXIT
    cli set "$euro" Spain "UEFA Cup" 3 Sevilla
    cli set "$euro" Spain "UEFA Cup" 3 "Real Betis"
    listed=$(cli history "$euro" | tr -d '\r')
    echo "$listed"
    [ "$(echo "$listed" | grep -c .)" -eq 3 ]
    echo "$listed" | sed -n 1p | grep -q 'found on disk'
    [ "$(echo "$listed" | grep -c ' set ')" -eq 2 ]
    kept=$(grep -lF "${work##*/}" "$WINEPREFIX"/drive_c/users/*/AppData/Local/Vantrel/history/*/path)
    [ "$(ls "$(dirname "$kept")/versions" | wc -l)" -eq 3 ]
    echo "kept in ${kept%/path}"
    [ "$(ls -A "$work/game")" = euro.cfg ]
    # Two saves at once, round after round: the file keeps both edits, the history
    # every version, and neither says anything on standard error.
    rounds=20
    for ((round = 0; round < rounds; ++round)); do
        cli set "$euro" Spain "UEFA Cup" 1 "A$round" 2>"$work/a.err" & one=$!
        cli set "$euro" England "UEFA Cup" 1 "B$round" 2>"$work/b.err" & two=$!
        wait $one && wait $two || { cat "$work/a.err" "$work/b.err"; exit 1; }
        [ ! -s "$work/a.err" ] && [ ! -s "$work/b.err" ] || { cat "$work/a.err" "$work/b.err"; exit 1; }
        shown=$(cli show "$euro" | tr -d '\r')
        grep -qw "A$round" <<<"$shown" && grep -qw "B$round" <<<"$shown"
    done
    [ "$(cli history "$euro" | grep -c ' set ')" -eq $((2 + 2 * rounds)) ]
    echo "two saves at once, $rounds rounds: every edit and every version kept"
    [ "$(ls -A "$work/game")" = euro.cfg ]
    ;;
places)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    unzip -q "$dir"/dist/vantrel-*-windows-x64.zip -d "$work"
    release=$(echo "$work"/vantrel-*)
    if x86_64-w64-mingw32-objdump -p "$release/vantrel-cli.exe" | grep -qi 'DLL Name: shell32'; then
        echo "vantrel-cli.exe imports SHELL32" >&2
        exit 1
    fi
    echo "vantrel-cli.exe imports no SHELL32"
    cli() { env -u DISPLAY -u WAYLAND_DISPLAY "$wine" "$release/vantrel-cli.exe" "$@"; }
    user=$(env -u DISPLAY "$wine" cmd /c 'echo %USERNAME%' 2>/dev/null | tr -d '\r')
    data='Program Files (x86)/Grasshaven/Data'
    real="$WINEPREFIX/drive_c/$data"
    store="$WINEPREFIX/drive_c/users/$user/AppData/Local/VirtualStore/$data"
    euro='C:\Program Files (x86)\Grasshaven\Data\euro.cfg'
    mkdir -p "$real"
    cp "$fixture" "$real/euro.cfg"
    # Without a VirtualStore copy: the Program Files file, and no note.
    cli show "$euro" >"$work/show.txt" 2>"$work/show.err"
    grep -q 'Club Brugge' "$work/show.txt" && [ ! -s "$work/show.err" ]
    echo "no VirtualStore copy: show lists the Program Files file, says nothing"
    mkdir -p "$store"
    sed 's/Club Brugge/Virtual Brugge/' "$fixture" >"$store/euro.cfg"
    cli show "$euro" >"$work/show.txt" 2>"$work/show.err"
    grep -q 'Virtual Brugge' "$work/show.txt" && ! grep -q 'Club Brugge' "$work/show.txt"
    [ "$(grep -c 'VirtualStore' "$work/show.err")" -eq 1 ] || { cat "$work/show.err" >&2; exit 1; }
    echo "show lists the VirtualStore copy: $(tr -d '\r' <"$work/show.err")"
    cli set "$euro" Belgium "Champions League" 1 "Set Here" 2>/dev/null
    grep -q 'Set Here' "$store/euro.cfg"
    cmp "$fixture" "$real/euro.cfg"
    echo "set changed the VirtualStore copy only"
    # A save Windows refuses (another program holds the file without sharing it
    # for writing) names the way out.
    "$wine" "$dir/tst_windows_files.exe" --hold 'C:\users\'"$user"'\AppData\Local\VirtualStore\Program Files (x86)\Grasshaven\Data\euro.cfg' 1 none >/dev/null 2>&1 &
    holder=$!
    refused=
    for _ in $(seq 20); do
        sleep 0.5
        status=0
        cli set "$euro" Belgium "Champions League" 1 "Refused" 2>"$work/set.err" || status=$?
        [ $status -eq 1 ] && refused=yes && break
    done
    kill $holder 2>/dev/null || true
    wait $holder 2>/dev/null || true
    [ -n "$refused" ] && grep -q 'run the command prompt as administrator' "$work/set.err" || { cat "$work/set.err" >&2; exit 1; }
    echo "a refused save: $(tr -d '\r' <"$work/set.err")"
    rm -rf "$WINEPREFIX/drive_c/Program Files (x86)/Grasshaven" "$WINEPREFIX/drive_c/users/$user/AppData/Local/VirtualStore"
    ;;
setup)
    setup=$(echo "$dir"/dist/vantrel-*-setup.exe)
    installed="$WINEPREFIX/drive_c/Program Files/Vantrel"
    key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantrel'
    run() { env -u DISPLAY -u WAYLAND_DISPLAY "$wine" "$@"; }
    # Every key the installer writes into, and the user's PATH, as reg shows them.
    keys=('HKLM\Software\Classes\.cfg' 'HKLM\Software\Classes\SystemFileAssociations\.cfg'
          'HKLM\Software\Classes\Applications\vantrel.exe' "$key"
          'HKLM\Software\Microsoft\Windows\CurrentVersion\App Paths\vantrel.exe')
    registry() {
        local k
        for k in "${keys[@]}"; do
            echo "== $k"
            run reg query "$k" /s 2>&1 | tr -d '\r' || true
        done
        echo "== PATH"
        run reg query 'HKCU\Environment' /v Path 2>&1 | tr -d '\r' || true
    }
    # Twice: with no PATH of the user's own, and with one (an unexpanded entry and a
    # trailing ; in it), which uninstall must give back as it was.
    for user_path in '' 'C:\Tools;%USERPROFILE%\bin;'; do
        run reg delete 'HKCU\Environment' /v Path /f >/dev/null 2>&1 || true
        if [ -n "$user_path" ]; then
            run reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$user_path" /f >/dev/null
        fi
        "$wineserver" -w
        before=$(registry)
        run "$setup" /S
        "$wineserver" -w
        for file in vantrel.exe vantrel-cli.exe uninstall.exe Qt6Core.dll platforms/qwindows.dll; do
            [ -f "$installed/$file" ] || { echo "setup.exe /S installed no $file in $installed" >&2; exit 1; }
        done
        shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Vantrel.lnk"
        [ -f "$shortcut" ] || { echo "setup.exe /S made no Start-menu shortcut" >&2; exit 1; }
        run reg query "$key" /v UninstallString | grep -F 'C:\Program Files\Vantrel\uninstall.exe'
        run reg query 'HKLM\Software\Classes\SystemFileAssociations\.cfg\shell\Vantrel\command' | grep -F vantrel.exe
        run reg query 'HKLM\Software\Classes\SystemFileAssociations\.cfg\shell\Vantrel' /ve | grep -F 'Open with Vantrel'
        # An installed program's README, not the zip's, which has the folder put on PATH by hand.
        grep -qF 'Start menu' "$installed/README.txt" && ! grep -qF 'put this folder on your PATH' "$installed/README.txt" || {
            echo "setup.exe /S installed the zip's README.txt" >&2
            exit 1
        }
        # The user's versions, which uninstall /S must keep.
        local_app=$(run cmd /c 'echo %LOCALAPPDATA%' | tr -d '\r')
        kept="$(run winepath -u "$local_app" | tr -d '\r')/Vantrel/history/uninstall-keeps-this"
        mkdir -p "$kept"
        echo version >"$kept/v"
        [ "$(run "$installed/vantrel-cli.exe" show "$(windows_path "$fixture")" | wc -l)" -eq 84 ]
        # A new command prompt finds vantrel-cli on the PATH.
        version=$(run cmd /c vantrel-cli --version 2>&1 | tr -d '\r')
        [ "$version" = "Vantrel $(sed -n 's/^project(Vantrel VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")" ] || {
            echo "cmd /c vantrel-cli --version after setup.exe /S: $version" >&2
            run reg query 'HKCU\Environment' >&2
            exit 1
        }
        echo "setup.exe /S installed Vantrel in C:\\Program Files\\Vantrel, vantrel-cli on the PATH"
        # The uninstaller runs a copy of itself and returns at once.
        run "$installed/uninstall.exe" /S
        for _ in $(seq 60); do
            [ -e "$installed" ] || break
            sleep 0.5
        done
        "$wineserver" -w
        [ ! -e "$shortcut" ] || { echo "uninstall.exe /S left the Start-menu shortcut" >&2; exit 1; }
        [ ! -e "$installed" ] || { echo "uninstall.exe /S left $installed" >&2; ls -R "$installed" >&2; exit 1; }
        after=$(registry)
        if [ "$after" != "$before" ]; then
            echo "uninstall.exe /S did not leave the registry as it was:" >&2
            diff <(echo "$before") <(echo "$after") >&2
            exit 1
        fi
        [ -f "$kept/v" ] || { echo "uninstall.exe /S removed the user's history" >&2; exit 1; }
        rm -r "$kept"
        echo "uninstall.exe /S removed it, the PATH and every key as before, and kept the history"
    done
    # In the system's language: a French Windows gets the French verb.
    LC_ALL=fr_FR.UTF-8 run "$setup" /S
    "$wineserver" -w
    verb=$(LC_ALL=fr_FR.UTF-8 run reg query 'HKLM\Software\Classes\SystemFileAssociations\.cfg\shell\Vantrel' /ve | tr -d '\r')
    LC_ALL=fr_FR.UTF-8 run "$installed/uninstall.exe" /S
    for _ in $(seq 60); do
        [ -e "$installed" ] || break
        sleep 0.5
    done
    "$wineserver" -w
    grep -qF 'Ouvrir avec Vantrel' <<<"$verb" || { echo "a French setup.exe /S wrote the verb: $verb" >&2; exit 1; }
    echo "setup.exe /S on a French system: Ouvrir avec Vantrel"
    run reg delete 'HKCU\Environment' /v Path /f >/dev/null 2>&1 || true
    ;;
cleanup)
    "$wineserver" -k 2>/dev/null || true
    ;;
*)
    echo "usage: windows-tests.sh build|ctest|window|setup|cleanup DIR [TEST]" >&2
    exit 2
    ;;
esac
