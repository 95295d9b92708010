#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Loads a 256 MiB euro.cfg without any CR (the whole file is one discarded line)
# and compares the time of the whole loading process with `cat` of the same file, alternating runs, medians of 5.
# Also prints the peak memory the load added. Run from the project root after
# building with -DVANTREL_BENCH=ON into build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
load="$root/build/bench/load_file"
file=$(mktemp "${BENCH_DIR:-/tmp}/vantrel-big-XXXXXX")
trap 'rm -f "$file"' EXIT
head -c $((256 * 1024 * 1024)) /dev/zero | tr '\0' 'x' > "$file"
cat "$file" > /dev/null # warm the page cache for both

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
cat_times=() load_times=() grown=()
for _ in 1 2 3 4 5; do
    s=$(date +%s.%N); cat "$file" > /dev/null; e=$(date +%s.%N)
    cat_times+=("$(echo "$e - $s" | bc -l)")
    s=$(date +%s.%N); out=$("$load" "$file"); e=$(date +%s.%N)
    load_times+=("$(echo "$e - $s" | bc -l)"); grown+=("$(echo "$out" | awk '{print $4}')")
done
c=$(printf '%s\n' "${cat_times[@]}" | median)
l=$(printf '%s\n' "${load_times[@]}" | median)
g=$(printf '%s\n' "${grown[@]}" | median)
printf 'cat %.4f s, load %.4f s, ratio %.2f, memory grown %d KiB\n' "$c" "$l" "$(echo "$l / $c" | bc -l)" "$g"
