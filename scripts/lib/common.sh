# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts and the benchmarks: install what is missing, start a
# private display, build.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# need_packages PKG...: installs the Debian packages that are missing (as root),
# or names them and stops.
need_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Vantrel needs these packages: ${missing[*]}" >&2
        echo "Install them with: sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]} ..."
    DEBIAN_FRONTEND=noninteractive apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

build_packages=(cmake make g++ qt6-base-dev libicu72 fonts-dejavu-core nlohmann-json3-dev libxxhash-dev)
# lupdate and lrelease with their CMake functions, and Qt's own translations for the tests
build_packages+=(qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
# the save's tests fail system calls for real with strace's fault injection
build_packages+=(strace)
# what the Debian package check needs, xdg-mime and its file-type lookup among them
package_packages=(dpkg-dev file desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl groff-base libglib2.0-bin lintian)
# what the Windows build of the model and its run under Wine need (attr: the
# Unix side sets and reads extended attributes)
windows_packages=(g++-mingw-w64-x86-64-posix wine64 attr)
# the Windows release (scripts/windows): the icon, the zip and the installer
windows_release_packages=(imagemagick zip nsis)
# the window's tests under Wine: a private X display with a window manager, and
# Liberation Sans, which has Arial's metrics, for the window's font where Wine
# has no Windows fonts
windows_test_packages=(xvfb openbox xdotool fonts-liberation2)

# start_display [COMMAND...]: a private Xvfb on a display taken at random among
# those whose socket and lock file are both absent, started through COMMAND when
# one is given (env VAR=... marks it); sets DISPLAY and xvfb (its pid), or stops.
start_display() {
    local n _
    xvfb=
    for _ in {1..10}; do
        n=$((100 + RANDOM % 900))
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        "$@" Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
        xvfb=$!
        for _ in $(seq 50); do
            [ -S "/tmp/.X11-unix/X$n" ] && break
            kill -0 "$xvfb" 2>/dev/null || break
            sleep 0.1
        done
        [ -S "/tmp/.X11-unix/X$n" ] && kill -0 "$xvfb" 2>/dev/null && break
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
        xvfb=
    done
    [ -n "$xvfb" ] || { echo "no free X display found" >&2; exit 1; }
    export DISPLAY=":$n"
}

# build PRESET [cmake options...]: configures the project as CMakePresets.json's
# PRESET says, in its build folder (default: build, asan: build-asan ...), and
# builds it.
build() {
    local preset=$1
    shift
    (cd "$root" && cmake --preset "$preset" "$@" >/dev/null && cmake --build --preset "$preset" -j"$(nproc)")
}
