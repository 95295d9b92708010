#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check-cli-package.sh BUILD_DIR VERSION: builds the Debian package of a build
# without the window (-DVANTREL_GUI=OFF) and checks that it is vantrel-cli at
# VERSION, holding the command-line program, its man page, changelog and copyright file
# and nothing of the editor, that shlibdeps found its dependencies (no Qt among
# them), and that the program it holds runs on a euro.cfg.
set -euo pipefail
build=$1
version=$2
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/scripts/lib/package.sh"
cd "$build"
make_package vantrel-cli
[ "$(dpkg-deb -f "$deb" Package)" = vantrel-cli ] || fail "the package is not called vantrel-cli"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
has_files usr/bin/vantrel-cli usr/share/man/man1/vantrel-cli.1.gz usr/share/doc/vantrel-cli/copyright \
          usr/share/doc/vantrel-cli/changelog.gz
others=$(cd "$unpacked" && find . -type f | sed 's|^\./||' | grep -v -x -e usr/bin/vantrel-cli \
         -e usr/share/man/man1/vantrel-cli.1.gz -e usr/share/doc/vantrel-cli/copyright \
         -e usr/share/doc/vantrel-cli/changelog.gz || true)
[ -z "$others" ] || fail "it holds more than the command-line program: $others"
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
[[ $depends == *libc6* ]] || fail "dependencies were not found by shlibdeps"
# The program carries its C++ runtime (linked in, for a fast start): C library alone.
[[ $depends != *libstdc++* ]] || fail "the command-line program loads libstdc++ at every start"
[[ $depends != *qt* ]] || fail "the command-line program depends on Qt"

prints_version vantrel-cli "$version"
shown=$("$unpacked/usr/bin/vantrel-cli" show "$root/src/testsupport/data/euro.cfg") || fail "vantrel-cli cannot show a euro.cfg"
grep -q "Club Brugge" <<<"$shown" || fail "vantrel-cli does not show the places of a euro.cfg"
man_page_is_sound vantrel-cli
echo "package check passed"
