#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check-format.sh: every C++ file in src/, bench/ and fuzz/ is as .clang-format lays
# it out (Debian 12's clang-format 14; hand-laid tables sit between
# "// clang-format off" and "// clang-format on"). Names the files that differ and
# fails; `clang-format -i FILE` formats one.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"
clang_format=${CLANG_FORMAT:-clang-format}
echo "$("$clang_format" --version)"

differ=()
while IFS= read -r -d '' file; do
    "$clang_format" --dry-run --Werror "$file" >/dev/null 2>&1 || differ+=("$file")
done < <(find src bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)

if [ ${#differ[@]} -gt 0 ]; then
    echo "These files differ from .clang-format (see: clang-format --dry-run FILE):" >&2
    printf '  %s\n' "${differ[@]}" >&2
    exit 1
fi
echo "format check passed"
