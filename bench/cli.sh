#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# vantrel-cli as whole processes against their floors, on the 107-line sample
# euro.cfg, with bench/paired (interleaved runs, medians, min..max):
# - reading: `show`, `export --format json` and `export --format csv` against
#   `cat` of the same file, all output to /dev/null;
# - writing: `set` of one place and `import` of the whole table (the sample's
#   own export, JSON and CSV) against bench/durable_replace of the same file
#   (read it, write a temporary, fsync, rename, fsync the folder). Each keeps its
#   versions in the run's own state folder; `set` runs once more with no folder
#   for a history (neither XDG_STATE_HOME nor HOME set), the save alone.
# Usage: bench/cli.sh [RUNS]   (BUILD_DIR, default build-bench; BENCH_DIR for the files)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-41}
source "$root/bench/lib.sh"
bench_build vantrel-cli paired durable_replace
cli="$build_dir/src/cli/vantrel-cli"
paired="$build_dir/bench/paired"
floor="$build_dir/bench/durable_replace"

bench_folder cli
file="$dir/euro.cfg"
cp "$root/src/testsupport/data/euro.cfg" "$file"
"$cli" export "$file" >"$dir/table.json"
"$cli" export --format csv "$file" >"$dir/table.csv"

echo "== reading: $(wc -c <"$file") bytes, floor cat"
"$paired" -n "$runs" cat "$file" \
    ::: "$cli" show "$file" \
    ::: "$cli" export --format json "$file" \
    ::: "$cli" export --format csv "$file"
echo
echo "== writing: floor the durable replace of the same file"
"$paired" -q -n "$runs" "$floor" "$file" \
    ::: XDG_STATE_HOME= HOME= "$cli" set "$file" Spain "UEFA Cup" 1 "Real Betis" \
    ::: "$cli" set "$file" Spain "UEFA Cup" 1 "Real Betis" \
    ::: "$cli" import "$file" "$dir/table.json" \
    ::: "$cli" import "$file" "$dir/table.csv"
