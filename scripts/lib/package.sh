# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the two package checks (check-package.sh, check-cli-package.sh): what
# both do to the package of a build.

fail() { echo "package check failed: $*" >&2; exit 1; }

# make_package NAME: NAME_*.deb made by CPack in the current folder (a build),
# listed and unpacked; sets deb, and unpacked, removed on exit.
make_package() {
    rm -f "$1"_*.deb
    cpack -G DEB >/dev/null
    deb=$(ls "$1"_*.deb)
    echo "package: $deb"
    dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$'
    unpacked=$(mktemp -d)
    trap 'rm -rf "$unpacked"' EXIT
    dpkg-deb -x "$deb" "$unpacked"
}

# has_files FILE...: each is in the unpacked package and not empty.
has_files() {
    local f
    for f in "$@"; do
        [ -s "$unpacked/$f" ] || fail "$f is missing"
    done
}

# prints_version PROGRAM VERSION: the unpacked PROGRAM runs and prints "Vantrel VERSION".
prints_version() {
    local printed
    printed=$(env -u DISPLAY -u WAYLAND_DISPLAY "$unpacked/usr/bin/$1" --version) || fail "$1 does not run"
    [ "$printed" = "Vantrel $2" ] || fail "$1 --version prints '$printed', not 'Vantrel $2'"
}

# man_page_is_sound PAGE: man1/PAGE.1.gz is gzipped alone, groff finds no fault in
# it, and it is the manual page of PAGE.
man_page_is_sound() {
    local gz=$unpacked/usr/share/man/man1/$1.1.gz warnings
    [ ! -e "${gz%.gz}" ] || fail "man1/$1.1 is there uncompressed too"
    gzip -t "$gz" || fail "man1/$1.1.gz is not gzip"
    warnings=$(zcat "$gz" | groff -t -man -ww -z 2>&1)
    [ -z "$warnings" ] || fail "the manual page $1.1 has faults: $warnings"
    zcat "$gz" | grep -q "^\.TH ${1^^} 1 " || fail "$1.1.gz is not the manual page of $1"
}
