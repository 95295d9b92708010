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
source "$root/bench/lib.sh"
need_packages strace
bench_build vantrel-cli durable_replace

bench_folder calls
file="$dir/euro.cfg"
cp "$root/src/testsupport/data/euro.cfg" "$file"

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
