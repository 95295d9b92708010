#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The system calls of one save, counted with strace: `vantrel-cli set` on the
# 107-line sample euro.cfg from the moment it opens the file to write it, and
# bench/durable_replace of the same file from the moment it creates its
# temporary. Lists the save's calls, then both counts. A count, not a time: see
# cli.sh for what the calls cost.
# Usage: bench/syscalls.sh   (BUILD_DIR, default build-bench; BENCH_DIR for the file)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build-bench}
source "$root/scripts/lib/common.sh"
need_packages "${build_packages[@]}" libbenchmark-dev libx11-dev strace
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DVANTREL_BENCH=ON -DVANTREL_WERROR=ON >/dev/null
cmake --build "$build_dir" --target vantrel-cli durable_replace -j2 >/dev/null

dir=$(mktemp -d "${BENCH_DIR:-/var/tmp}/vantrel-calls-XXXXXX")
trap 'rm -rf "$dir"' EXIT
export XDG_STATE_HOME="$dir/state" # each save keeps its versions here, not in the user's own folder
file="$dir/euro.cfg"
cp "$root/src/model/tests/data/euro.cfg" "$file"

# The calls from the first line that matches start to the end, exit aside.
calls() {
    local start=$1
    shift
    strace -qq -o "$dir/trace" "$@" >/dev/null
    awk -v start="$start" 'index($0, start) {on = 1} on && !/^exit_group|^\+\+\+/' "$dir/trace"
}
save=$(calls 'O_RDWR' "$build_dir/src/cli/vantrel-cli" set "$file" Spain "UEFA Cup" 1 "Real Betis")
floor=$(calls '.tmp' "$build_dir/bench/durable_replace" "$file")
echo "== the save's calls (vantrel-cli set)"
echo "$save" | cut -c1-110
echo
echo "system calls of a save: vantrel-cli set $(echo "$save" | wc -l), durable replace $(echo "$floor" | wc -l)"
