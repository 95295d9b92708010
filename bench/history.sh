#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What keeping the history costs a save: `vantrel-cli set` of one place of the
# sample euro.cfg, whole processes with bench/paired, against the same command of
# the same vantrel-cli with no folder for a history (neither XDG_STATE_HOME nor HOME
# set: it says so on standard error and saves), and against vantrel-cli built from
# BASE, the commit before the history, which keeps none.
# The store is filled first past its bound (KEEP saves, default 110), so that every
# measured save also drops the version that falls out: the steady state of a file
# saved often.
# Usage: bench/history.sh [RUNS] [BASE]   (WITHOUT: BASE's vantrel-cli, built already; BUILD_DIR, default build-bench; BENCH_DIR for the files)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-41}
base=${2:-$(git -C "$root" log --format=%H --diff-filter=A -- src/history/History.cpp | tail -1)^}
keep=${KEEP:-110}
source "$root/bench/lib.sh"
bench_build vantrel-cli paired
cli="$build_dir/src/cli/vantrel-cli"
paired="$build_dir/bench/paired"

bench_folder history
# WITHOUT: a vantrel-cli of BASE built already.
without=${WITHOUT:-}
if [ -z "$without" ]; then
    mkdir "$dir/base"
    git -C "$root" archive "$base" | tar -x -C "$dir/base"
    cmake -S "$dir/base" -B "$dir/base-build" -DCMAKE_BUILD_TYPE=Release -DVANTREL_GUI=OFF -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$dir/base-build" --target vantrel-cli -j2 >/dev/null
    without="$dir/base-build/src/cli/vantrel-cli"
fi

file="$dir/euro.cfg"
cp "$root/src/testsupport/data/euro.cfg" "$file"
for ((k = 0; k < keep; ++k)); do
    "$cli" set "$file" Spain "UEFA Cup" 1 "Club $k"
done
versions=$(ls "$dir/state/vantrel/history/"*/versions | wc -l)
echo "== set of one place: floor the same vantrel-cli with no folder for a history, against it with $versions versions kept"
"$paired" -q -n "$runs" XDG_STATE_HOME= HOME= "$cli" set "$file" Spain "UEFA Cup" 1 "Real Betis" \
    ::: "$cli" set "$file" Spain "UEFA Cup" 1 "Real Betis"
echo "== set of one place: floor vantrel-cli of $(git -C "$root" rev-parse --short "$base") (no history)," \
    "against this one with $versions versions kept"
"$paired" -n "$runs" "$without" set "$file" Spain "UEFA Cup" 1 "Real Betis" \
    ::: "$cli" set "$file" Spain "UEFA Cup" 1 "Real Betis"
