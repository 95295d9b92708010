# SPDX-License-Identifier: GPL-3.0-or-later
# Qt 6.4.2 for 64-bit Windows (MinGW-w64), cross-built from Debian's own source
# package and kept outside the clone, since building it takes most of an hour:
#   ${XDG_CACHE_HOME:-$HOME/.cache}/vantrel/qt-6.4.2-mingw-w64-HASH/
# HASH stands for the options and the patch below, so that changing either builds
# anew. VANTREL_QT_WINDOWS_ARCHIVE names a .tar.xz of such a Qt (one folder with
# bin/, lib/, plugins/ ...) to seed the cache with instead of building it; its
# sha256 must be VANTREL_QT_WINDOWS_SHA256 (by default the one below).
# Sourced by scripts/windows and scripts/test, after scripts/lib/common.sh.

qt_windows_version=6.4.2
# Debian's qt6-base 6.4.2 is the version of the host tools the cross build uses.
qt_windows_options=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=ON -DFEATURE_tabletevent=OFF
    -DFEATURE_icu=OFF -DFEATURE_system_zlib=OFF -DFEATURE_freetype=OFF -DFEATURE_jpeg=OFF
    -DFEATURE_zstd=OFF)
qt_windows_patch=$root/patches/qt-6.4.2-without-opengl.patch
qt_windows_seed_sha256=${VANTREL_QT_WINDOWS_SHA256:-aa115b6fa7dcad86fce0d6d8670c1c944abb229ed41abd99ace8990ce175fcbe}
# What building Qt needs beyond the Windows packages of common.sh.
qt_windows_build_packages=(ninja-build patch xz-utils qt6-base-dev-tools)

qt_windows_cache() {
    local hash
    hash=$({ echo "$qt_windows_version"; printf '%s\n' "${qt_windows_options[@]}"; cat "$qt_windows_patch"; } \
        | sha256sum | cut -c1-12)
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/vantrel/qt-$qt_windows_version-mingw-w64-$hash"
}

# qt_windows_cached: whether a Qt for Windows is cached or a seed is given.
qt_windows_cached() {
    [ -f "$(qt_windows_cache)/lib/cmake/Qt6/qt.toolchain.cmake" ] || [ -n "${VANTREL_QT_WINDOWS_ARCHIVE:-}" ]
}

# qt_windows: makes sure the cache holds the Qt, from the seed or built, and prints its folder.
qt_windows() {
    local cache
    cache=$(qt_windows_cache)
    if [ -f "$cache/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
        echo "$cache"
        return
    fi
    mkdir -p "$(dirname "$cache")"
    local work
    work=$(mktemp -d "$(dirname "$cache")/.incoming-XXXXXX")
    # shellcheck disable=SC2064 # the folder is known now
    trap "rm -rf '$work'" RETURN
    if [ -n "${VANTREL_QT_WINDOWS_ARCHIVE:-}" ]; then
        qt_windows_seed "$work" >&2
    else
        qt_windows_build "$work" >&2
    fi
    # Complete or not at all: the folder appears under its name only when whole.
    mv "$work/qt" "$cache"
    echo "$cache"
}

qt_windows_seed() {
    local work=$1 archive=$VANTREL_QT_WINDOWS_ARCHIVE sum
    echo "Seeding Qt for Windows from $archive"
    sum=$(sha256sum "$archive" | cut -d' ' -f1)
    if [ "$sum" != "$qt_windows_seed_sha256" ]; then
        echo "$archive: sha256 $sum, expected $qt_windows_seed_sha256" >&2
        return 1
    fi
    mkdir "$work/qt"
    tar -xJf "$archive" -C "$work/qt" --strip-components=1
    [ -f "$work/qt/lib/cmake/Qt6/qt.toolchain.cmake" ] || { echo "$archive holds no Qt for Windows" >&2; return 1; }
}

# Downloads Debian's qt6-base source through a source list of this machine's own
# apt configuration with deb-src in place of deb, in a private apt state: the
# system's apt and its lists stay as they are.
qt_windows_source() {
    local work=$1 apt=$1/apt file
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        sed '/^Types:/{/deb-src/!s/\bdeb\b/deb-src/}' "$file" >"$apt/sources.list.d/$(basename "$file")"
    done
    : >"$apt/sources.list"
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        sed -n 's/^[[:space:]]*deb\([[:space:]]\)/deb-src\1/p' "$file" >>"$apt/sources.list"
    done
    local options=(-o "Dir::Etc::sourcelist=$apt/sources.list" -o "Dir::Etc::sourceparts=$apt/sources.list.d"
                   -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o APT::Get::List-Cleanup=0
                   -o APT::Sandbox::User=root)
    apt-get "${options[@]}" update -qq
    (cd "$work" && apt-get "${options[@]}" source --download-only "qt6-base=$qt_windows_version+dfsg-*" \
        || apt-get "${options[@]}" source --download-only qt6-base)
    ls "$work"/qt6-base_"$qt_windows_version"+dfsg.orig.tar.xz >/dev/null
}

# Builds Qt from Debian's source package (Debian's own patches not applied): the
# plain 6.4.2 with the patch above, for MinGW-w64, into $work/qt. About an hour.
qt_windows_build() {
    local work=$1
    need_packages "${qt_windows_build_packages[@]}"
    echo "Building Qt $qt_windows_version for Windows from Debian's source package: this takes 40-70 minutes"
    echo "(set VANTREL_QT_WINDOWS_ARCHIVE to a prebuilt one to skip it)"
    qt_windows_source "$work"
    mkdir "$work/src"
    tar -xJf "$work"/qt6-base_"$qt_windows_version"+dfsg.orig.tar.xz -C "$work/src" --strip-components=1
    patch -d "$work/src" -p1 <"$qt_windows_patch"
    # -DQT_HOST_PATH: Debian's own Qt 6.4.2 tools (moc, rcc, uic) run on this machine.
    cmake -S "$work/src" -B "$work/build" "${qt_windows_options[@]}" \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_INSTALL_PREFIX="$work/qt" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    cmake --build "$work/build" -j"$(nproc)"
    cmake --install "$work/build"
    [ -f "$work/qt/lib/cmake/Qt6/qt.toolchain.cmake" ]
}
