#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A save as a player makes them: `vantrel-cli set` of one place of the 107-line
# sample with a new club each run, its history on, against the least durable
# replace of the same file (bench/durable_replace: a temporary, fsync, rename,
# fsync of the folder), with bench/paired. Both sides run through sh -c, so that
# each run can name a club of its own ($$) at the same cost on both; the save
# alone (no folder for a history) is the third side.
# Usage: bench/save_new_content.sh [RUNS]   (BUILD_DIR, default build-bench; BENCH_DIR for the files)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-41}
source "$root/bench/lib.sh"
bench_build vantrel-cli paired durable_replace
cli="$build_dir/src/cli/vantrel-cli"
paired="$build_dir/bench/paired"
floor="$build_dir/bench/durable_replace"

bench_folder save-new-content
file="$dir/euro.cfg"
cp "$root/src/testsupport/data/euro.cfg" "$file"

echo "== set with a new club each run; floor the durable replace of the same file"
"$paired" -q -n "$runs" sh -c "exec '$floor' '$file'" \
    ::: sh -c "exec '$cli' set '$file' Spain 'UEFA Cup' 1 \"Club \$\$\"" \
    ::: XDG_STATE_HOME= HOME= sh -c "exec '$cli' set '$file' Spain 'UEFA Cup' 1 \"Club \$\$\""
