#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check-package.sh BUILD_DIR: builds the Debian package from BUILD_DIR and checks
# that it holds both programs, a valid desktop entry and metainfo, the icons, the
# MIME type and the man page, and that its dependencies were found by shlibdeps.
# Then, with the unpacked package as the only data folder, that a file called
# euro.cfg (in any case) is of our type and opens in the editor.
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
         usr/bin/vantrel-cli \
         usr/share/mime/packages/$id.xml \
         usr/share/man/man1/vantrel-cli.1 \
         usr/share/applications/$id.desktop \
         usr/share/metainfo/$id.metainfo.xml \
         usr/share/doc/vantrel/copyright \
         usr/share/icons/hicolor/scalable/apps/$id.svg \
         usr/share/icons/hicolor/48x48/apps/$id.png \
         usr/share/icons/hicolor/256x256/apps/$id.png; do
    [ -s "$unpacked/$f" ] || fail "$f is missing"
done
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

"$unpacked/usr/bin/vantrel-cli" --version | grep -qx "Vantrel [0-9.]*" || fail "vantrel-cli does not run"
warnings=$(groff -t -man -ww -z "$unpacked/usr/share/man/man1/vantrel-cli.1" 2>&1)
[ -z "$warnings" ] || fail "the man page has faults: $warnings"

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
