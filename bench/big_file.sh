#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A euro.cfg whose first place is 256 MiB long (the 107-line sample file with
# Belgium's first place made of 256 MiB of "x"; MIB sets another size, so that two
# runs tell whether time grows in line with the place), with bench/paired
# (interleaved runs, medians, min..max; wall time, CPU time and peak memory of
# whole processes):
# - reading, against `cat` of the same file: bench/load_file, the load the
#   window's model makes (one read that also stamps the bytes), `vantrel-cli show`,
#   and bench/read_whole, the least a load that keeps the file's bytes must do (read
#   them into one buffer of the file's size);
# - the window's load again, against bench/read_whole;
# - writing, against bench/durable_replace of the same file (cp and the durable
#   replace: read it, write a temporary, fsync, rename, fsync the folder):
#   `vantrel-cli set` of another place.
# Peaks are also given against the file's size.
# Usage: bench/big_file.sh [RUNS]   (BUILD_DIR, default build-bench; BENCH_DIR for the file;
#        MIB, default 256, the place's size)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-5}
mib=${MIB:-256}
source "$root/bench/lib.sh"
bench_build vantrel-cli load_file paired durable_replace read_whole
cli="$build_dir/src/cli/vantrel-cli"
load="$build_dir/bench/load_file"
paired="$build_dir/bench/paired"
floor="$build_dir/bench/durable_replace"
whole="$build_dir/bench/read_whole"

bench_folder big
file="$dir/euro.cfg"
sample="$root/src/testsupport/data/euro.cfg"
{
    head -n 1 "$sample"
    head -c $((mib * 1024 * 1024)) /dev/zero | tr '\0' 'x'
    printf '\r\n'
    tail -n +3 "$sample"
} >"$file"
cat "$file" >/dev/null # the page cache holds it for every side

echo "== reading a $mib MiB place, floor cat"
"$paired" -n "$runs" -s "$file" cat "$file" ::: "$load" "$file" ::: "$cli" show "$file" ::: "$whole" "$file"
echo
echo "== the window's load, floor read_whole: the file's bytes read into memory of their own"
"$paired" -n "$runs" -s "$file" "$whole" "$file" ::: "$load" "$file"
echo
echo "== set of another place, floor the durable replace of the same file"
"$paired" -n "$runs" -s "$file" "$floor" "$file" ::: "$cli" set "$file" Spain "UEFA Cup" 1 "Real Betis"
