#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Loads a 256 MiB euro.cfg without any CR (the whole file is the one discarded first
# line) and compares it with its floor, `cat` of the same file to /dev/null: wall
# time of the whole process, alternating runs (ABBA order), medians. Memory:
# load_file's own peak (VmHWM) just before and just after the load, so the ratio
# says how much the load adds to a process that has not loaded anything yet; the
# same figure for the 107-line sample file shows that the big file costs no more.
# Usage: bench/big_file.sh [RUNS]   (BUILD_DIR, default build-bench; BENCH_DIR for the file)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-7}
build_dir=${BUILD_DIR:-$root/build-bench}
source "$root/scripts/lib/common.sh"
need_packages "${build_packages[@]}" libbenchmark-dev libx11-dev # all that configuring the benchmarks needs
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DVANTREL_BENCH=ON -DVANTREL_WERROR=ON >/dev/null
cmake --build "$build_dir" --target load_file -j2 >/dev/null
load="$build_dir/bench/load_file"

file=$(mktemp "${BENCH_DIR:-/var/tmp}/vantrel-big-XXXXXX")
trap 'rm -f "$file"' EXIT
head -c $((256 * 1024 * 1024)) /dev/zero | tr '\0' 'x' >"$file"
cat "$file" >/dev/null # the page cache holds it for both

now() { date +%s%N; }
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
sample="$root/src/model/tests/data/euro.cfg"
cat_ns=() load_ns=() inner_s=() before=() after=() small=()
run_cat() {
    local s e
    s=$(now); cat "$file" >/dev/null; e=$(now)
    cat_ns+=($((e - s)))
}
run_load() {
    local s e out
    s=$(now); out=$("$load" "$file"); e=$(now)
    load_ns+=($((e - s)))
    read -r _ sec _ hwm0 _ hwm1 _ <<<"$out"
    inner_s+=("$sec") before+=("$hwm0") after+=("$hwm1")
    out=$("$load" "$sample")
    small+=("${out##* }")
}
for ((i = 0; i < runs; i++)); do
    if ((i % 2 == 0)); then run_cat; run_load; else run_load; run_cat; fi
done
c=$(median "${cat_ns[@]}") l=$(median "${load_ns[@]}") inner=$(median "${inner_s[@]}")
b=$(median "${before[@]}") a=$(median "${after[@]}") g=$(median "${small[@]}")
awk -v runs="$runs" -v c="$c" -v l="$l" -v inner="$inner" -v b="$b" -v a="$a" -v g="$g" 'BEGIN {
    printf "medians of %d alternating runs, 256 MiB without CR\n", runs
    printf "time:   load_file %.3f s (of which the load %.3f s), cat %.3f s; ratio %.2f\n", l / 1e9, inner, c / 1e9, l / c
    printf "memory: peak %d KiB after the load, %d KiB before it; ratio %.3f (+%d KiB;", a, b, a / b, a - b
    printf " the 107-line sample file: +%d KiB)\n", g
}'
