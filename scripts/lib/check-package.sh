#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check-package.sh BUILD_DIR: builds the Debian package from BUILD_DIR and checks
# that it holds the program, a valid desktop entry and metainfo, and the icons,
# and that its dependencies were found by shlibdeps.
set -euo pipefail
build=$1
id=org.vantrel.Vantrel
cd "$build"
rm -f vantrel_*.deb
cpack -G DEB >/dev/null
deb=$(ls vantrel_*.deb)
echo "package: $deb"
dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$'

fail() { echo "package check failed: $*" >&2; exit 1; }
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
for f in usr/bin/vantrel \
         usr/share/applications/$id.desktop \
         usr/share/metainfo/$id.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/$id.svg \
         usr/share/icons/hicolor/48x48/apps/$id.png \
         usr/share/icons/hicolor/256x256/apps/$id.png; do
    [ -s "$unpacked/$f" ] || fail "$f is missing"
done
desktop-file-validate "$unpacked/usr/share/applications/$id.desktop" || fail "desktop entry is not valid"
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/$id.metainfo.xml" >/dev/null || fail "metainfo is not valid"
grep -q "^Icon=$id$" "$unpacked/usr/share/applications/$id.desktop" || fail "the entry names another icon"
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
[[ $depends == *libqt6widgets6* && $depends == *libc6* ]] || fail "dependencies were not found by shlibdeps"
echo "package check passed"
