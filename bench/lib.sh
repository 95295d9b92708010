# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmark scripts, with root set to the project's folder.
source "$root/scripts/lib/common.sh"
build_dir=${BUILD_DIR:-$root/build-bench}

# bench_build TARGET...: builds TARGETs in the benchmarks' build (BUILD_DIR, default
# build-bench), installing first what configuring it needs.
bench_build() {
    need_packages "${build_packages[@]}" libbenchmark-dev libx11-dev
    cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DVANTREL_BENCH=ON -DVANTREL_WERROR=ON >/dev/null
    cmake --build "$build_dir" --target "$@" -j2 >/dev/null
}

# bench_folder NAME: makes dir, the run's folder under BENCH_DIR (default /var/tmp,
# a disk, so that fsync does real work), removed at exit; each save keeps its
# versions there, never in the user's own state folder.
bench_folder() {
    dir=$(mktemp -d "${BENCH_DIR:-/var/tmp}/vantrel-$1-XXXXXX")
    trap 'rm -rf "$dir"' EXIT
    export XDG_STATE_HOME="$dir/state"
}
