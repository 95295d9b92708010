#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whether a file saved often slows its saves or swells its store: SAVES (default
# 1000) `vantrel-cli set`s of one place of the sample euro.cfg in a row, each to a
# club of its own, so that every save keeps a version and, past the bound, drops
# one. Each save is a whole process, timed by bench/in_a_row (wall time, CPU
# time), and right after it the floor: the same set of another copy of the file
# with no folder for a history, so that a machine that slows down or speeds up
# during the run shows in both. The figure: the median of each save against its
# floor, over the last hundred against over the first hundred; the store's
# objects and versions are counted after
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
cp "$root/src/testsupport/data/euro.cfg" "$file"
floor="$dir/floor.cfg"
cp "$file" "$floor"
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
early="$dir/early" # the store as it was after 50 saves, for the figure in turn below
for ((k = 1; k <= saves; ++k)); do
    {
        "$in_a_row" 1 "$cli" set "$file" Spain "UEFA Cup" 1 "Club $k"
        XDG_STATE_HOME= HOME= "$in_a_row" 1 "$cli" set "$floor" Spain "UEFA Cup" 1 "Club $k" 2>/dev/null
    } | awk -v k="$k" '{ t[NR] = $2 " " $3 } END { print k, t[1], t[2] }' >>"$times"
    folder=$(echo "$dir/state/vantrel/history/"*)
    objects=$(find "$folder/objects" -type f | wc -l)
    versions=$(find "$folder/versions" -type f | wc -l)
    ((objects > most_objects)) && most_objects=$objects
    ((versions > most_versions)) && most_versions=$versions
    if ((k == 50)); then
        store_calls 50 # below the bound: nothing to drop yet
        cp -a "$dir/state" "$early"
        cp "$file" "$early.cfg"
    fi
done
store_calls "$saves"
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# figure TIME FLOOR NAME: the medians of the first hundred's and the last
# hundred's saves (columns TIME) against their floors (columns FLOOR), and their
# ratio.
figure() {
    local first last
    first=$(head -n 100 "$times" | awk -v t="$1" -v f="$2" '{ print $t / $f }' | median)
    last=$(tail -n 100 "$times" | awk -v t="$1" -v f="$2" '{ print $t / $f }' | median)
    echo "$3: against the floor: first 100: $(printf %.2f "$first")   last 100: $(printf %.2f "$last")" \
        "  last/first: $(awk -v a="$last" -v b="$first" 'BEGIN { printf "%.2f", a / b }')"
}
echo "== $saves saves of one place in a row, each a whole process, each against its floor (medians)"
figure 2 4 "wall time"
figure 3 5 "CPU time "
echo "the floor alone, wall time: first 100: $(head -n 100 "$times" | awk '{ print $4 }' | median) us," \
    "last 100: $(tail -n 100 "$times" | awk '{ print $4 }' | median) us"
# The same two stores in turn, which no drift of the machine during the run
# can tell apart: a save into the store as it was after 50 saves (copied back
# before each, untimed), and a save into the store after all of them.
turns="$dir/turns"
for ((k = 1; k <= 100; ++k)); do
    rm -rf "$dir/again" && cp -a "$early" "$dir/again" && cp "$early.cfg" "$dir/again.cfg"
    {
        XDG_STATE_HOME="$dir/again" "$in_a_row" 1 "$cli" set "$dir/again.cfg" Spain "UEFA Cup" 1 "Early $k"
        "$in_a_row" 1 "$cli" set "$file" Spain "UEFA Cup" 1 "Late $k"
    } | awk -v k="$k" '{ t[NR] = $2 " " $3 } END { print k, t[1], t[2] }' >>"$turns"
done
for column in 2 3; do
    a=$(awk -v c="$column" '{ print $c }' "$turns" | median)
    b=$(awk -v c="$column" '{ print $(c + 2) }' "$turns" | median)
    echo "$([ "$column" = 2 ] && echo "wall time" || echo "CPU time "): in turn, 100 each: after 50 saves: $a us," \
        "after $saves: $b us   ratio: $(awk -v a="$b" -v b="$a" 'BEGIN { printf "%.2f", a / b }')"
done
echo "the store at most: $most_objects objects, $most_versions versions (bound: $((100 + 1)) versions);" \
    "at the end: $(du -sk "$dir/state" | cut -f1) KiB"
