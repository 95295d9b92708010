#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whether a file saved often slows its saves or swells its store: SAVES (default
# 1000) `vantrel-cli set`s of one place of the sample euro.cfg in a row, each to a
# club of its own, so that every save keeps a version and, past the bound, drops
# one. Each save is a whole process, timed by bench/in_a_row (wall time, CPU
# time). The figure is the median of the last hundred against the median of the
# first hundred, the floor measured in the same run; the store's objects and
# versions are counted after
# every save (outside the timing), and the system calls of one save on the store
# are counted with strace (when it is there) after 50 saves and at the end.
# Usage: bench/history_growth.sh [SAVES]   (BUILD_DIR, default build-bench; BENCH_DIR for the files)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
saves=${1:-1000}
source "$root/bench/lib.sh"
bench_build vantrel-cli in_a_row
cli="$build_dir/src/cli/vantrel-cli"
in_a_row="$build_dir/bench/in_a_row"

bench_folder history-growth
file="$dir/euro.cfg"
cp "$root/src/model/tests/data/euro.cfg" "$file"
times="$dir/times"
most_objects=0
most_versions=0
# store_calls LABEL: the system calls one save makes in the store, by name.
store_calls() {
    command -v strace >/dev/null || return 0
    strace -y -o "$dir/trace" "$cli" set "$file" Spain "UEFA Cup" 1 "Traced $1"
    echo "== one save's calls on the store at $1 saves: $(grep -c "$dir/state" "$dir/trace")"
    grep "$dir/state" "$dir/trace" | sed 's/(.*//' | sort | uniq -c | sort -rn | tr '\n' ' '
    echo
}
for ((k = 1; k <= saves; ++k)); do
    "$in_a_row" 1 "$cli" set "$file" Spain "UEFA Cup" 1 "Club $k" | sed "s/^1 /$k /" >>"$times"
    folder=$(echo "$dir/state/vantrel/history/"*)
    objects=$(find "$folder/objects" -type f | wc -l)
    versions=$(find "$folder/versions" -type f | wc -l)
    ((objects > most_objects)) && most_objects=$objects
    ((versions > most_versions)) && most_versions=$versions
    if ((k == 50)); then
        store_calls 50 # below the bound: nothing to drop yet
    fi
done
store_calls "$saves"
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# figure COLUMN NAME: the first hundred's median and the last hundred's, and their ratio.
figure() {
    local first last
    first=$(head -n 100 "$times" | awk -v c="$1" '{ print $c }' | median)
    last=$(tail -n 100 "$times" | awk -v c="$1" '{ print $c }' | median)
    echo "$2: first 100: ${first} us   last 100: ${last} us   ratio last/first:" \
        "$(awk -v a="$last" -v b="$first" 'BEGIN { printf "%.2f", a / b }')"
}
echo "== $saves saves of one place in a row, each a whole process (medians)"
figure 2 "wall time"
figure 3 "CPU time "
echo "the store at most: $most_objects objects, $most_versions versions (bound: $((100 + 1)) versions);" \
    "at the end: $(du -sk "$dir/state" | cut -f1) KiB"
