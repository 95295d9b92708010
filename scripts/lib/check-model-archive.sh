#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check-model-archive.sh AR NM ARCHIVE...: each static library (the model's, the
# save's) holds only the objects of its own sources, none that Qt's code generators
# made (moc, rcc, uic), and needs nothing from Qt.
set -euo pipefail
ar=$1
nm=$2
shift 2
fail() { echo "archive check failed: $*" >&2; exit 1; }

for archive in "$@"; do
    members=$("$ar" t "$archive")
    echo "$(basename "$archive"):" $members
    [ -n "$members" ] || fail "$archive holds nothing"
    generated=$(grep -E 'moc|qrc_|ui_|autogen|resources' <<<"$members" || true)
    [ -z "$generated" ] || fail "generated objects in $archive: $generated"
    qt=$("$nm" -C --undefined-only "$archive" | grep -E '\bQ[A-Z][A-Za-z]*::|\bq(t_|Version|Free|Malloc)' || true)
    [ -z "$qt" ] || fail "$archive uses Qt: $qt"
done
echo "archive check passed"
