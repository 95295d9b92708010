#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check-package.sh BUILD_DIR: builds the Debian package from BUILD_DIR and checks
# that it holds both programs, a valid desktop entry and metainfo, the icons, the
# MIME type and both manual pages (gzipped, as Debian keeps them), that its
# dependencies were found by shlibdeps, that its description is laid out as Debian
# wants, that lintian, where it is installed, finds no error and no warning, and
# that the package, the metainfo and both programs give one version.
# Then, with the unpacked package as the only data folder, that a file called
# euro.cfg (in any case) is of our type and opens in the editor.
set -euo pipefail
build=$1
id=org.vantrel.Vantrel
source "$(dirname "${BASH_SOURCE[0]}")/package.sh"
cd "$build"
make_package vantrel
has_files usr/bin/vantrel \
          usr/bin/vantrel-cli \
          usr/share/mime/packages/$id.xml \
          usr/share/man/man1/vantrel.1.gz \
          usr/share/man/man1/vantrel-cli.1.gz \
          usr/share/doc/vantrel/changelog.gz \
          usr/share/applications/$id.desktop \
          usr/share/metainfo/$id.metainfo.xml \
          usr/share/doc/vantrel/copyright \
          usr/share/icons/hicolor/scalable/apps/$id.svg \
          usr/share/icons/hicolor/48x48/apps/$id.png \
          usr/share/icons/hicolor/256x256/apps/$id.png
desktop-file-validate "$unpacked/usr/share/applications/$id.desktop" || fail "desktop entry is not valid"
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/$id.metainfo.xml" >/dev/null || fail "metainfo is not valid"
grep -q "^Icon=$id$" "$unpacked/usr/share/applications/$id.desktop" || fail "the entry names another icon"
# the menu entry and the software centres in the windows' languages
for lang in da de es fr it nb nl pt sv; do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$lang\]=." "$unpacked/usr/share/applications/$id.desktop" || fail "the entry has no $key[$lang]"
    done
    grep -q "<summary xml:lang=\"$lang\">" "$unpacked/usr/share/metainfo/$id.metainfo.xml" || fail "the metainfo has no $lang summary"
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
[[ $depends == *libqt6widgets6* && $depends == *libc6* ]] || fail "dependencies were not found by shlibdeps"
[[ $(dpkg-deb -f "$deb" Recommends) == *qt6-translations-l10n* ]] || fail "Qt's translations are not recommended"

# One version everywhere: the package's, the metainfo's newest release, and what both programs print.
version=$(dpkg-deb -f "$deb" Version)
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$unpacked/usr/share/metainfo/$id.metainfo.xml" | head -n 1)
[ "$release" = "$version" ] || fail "the metainfo's newest release is '$release', the package's version $version"
for program in vantrel vantrel-cli; do
    prints_version $program "$version"
done
echo "version: $version"
for page in vantrel vantrel-cli; do
    man_page_is_sound $page
done

# Debian's description: a synopsis of at most 80 characters, then lines of at most
# 80 that each start with a space
description=$(dpkg-deb -f "$deb" Description)
echo "$description" | awk 'length > 80 { exit 1 } NR > 1 && !/^ / { exit 1 }' ||
    fail "the description is not laid out as Debian wants: $description"
[ "$(echo "$description" | wc -l)" -gt 1 ] || fail "the description has no extended part"
if command -v lintian >/dev/null; then
    lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>/dev/null || fail "lintian finds faults"
    echo "lintian: no errors or warnings"
else
    echo "lintian is not installed: not run"
fi

share=$unpacked/usr/share
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$share/mime/packages/$id.xml")
grep -qx "MimeType=$type;" "$share/applications/$id.desktop" || fail "the desktop entry does not open $type"
XDG_DATA_DIRS=$share update-mime-database "$share/mime"
update-desktop-database "$share/applications"
# xdg-mime with the unpacked package as the only data folder and no user settings,
# asking the desktop-neutral lookup (File::MimeInfo, which ignores case whatever the
# glob says) and GNOME's (GIO, which keeps to it)
mkdir "$unpacked/files" "$unpacked/config"
for desktop in "" GNOME; do
    mime() { XDG_CURRENT_DESKTOP=$desktop XDG_DATA_DIRS=$share XDG_DATA_HOME=$share XDG_CONFIG_HOME=$unpacked/config xdg-mime "$@"; }
    for name in euro.cfg EURO.CFG Euro.Cfg other.cfg; do
        printf '*Belgium\r\n' >"$unpacked/files/$name"
        found=$(mime query filetype "$unpacked/files/$name")
        if [ "$name" = other.cfg ]; then
            [ "$found" != "$type" ] || fail "$name is taken for $type"
        else
            [ "$found" = "$type" ] || fail "xdg-mime ${desktop:+on $desktop }names $name $found, not $type"
        fi
    done
    opener=$(mime query default "$type")
    [ "$opener" = "$id.desktop" ] || fail "$type opens with '$opener', not $id.desktop"
    echo "${desktop:-any desktop}: euro.cfg in any case is $type, opened by $opener"
done
echo "package check passed"
