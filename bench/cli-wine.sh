#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the Windows vantrel-cli.exe under Wine: `show` of the 107-line sample
# euro.cfg against its floor, bench/show_file.cpp (a C++ program that reads the
# file and prints it), built with the same MinGW compiler (-O2) and run from the
# same folder with the same runtime DLLs. Both go through bench/paired (interleaved
# runs, medians, min..max) as `wine PROGRAM.exe ...`, in one Wine prefix whose
# wineserver stays up for the whole run, so that neither pays for starting Wine.
# Usage: bench/cli-wine.sh [RUNS]   (VANTREL_WINDOWS_BUILD: a Windows build with
# vantrel-cli.exe, default build-windows; BUILD_DIR for paired, default build-bench)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-41}
windows_build=${VANTREL_WINDOWS_BUILD:-$root/build-windows}
source "$root/bench/lib.sh"
need_packages "${windows_packages[@]}"
[ -f "$windows_build/vantrel-cli.exe" ] || { echo "no vantrel-cli.exe in $windows_build: run scripts/windows first" >&2; exit 1; }
bench_build paired
paired="$build_dir/bench/paired"

bench_folder cli-wine
source "$root/scripts/lib/wine.sh"
export WINEPREFIX=$dir/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$dir"' EXIT
mkdir "$dir/app"
cp "$windows_build/vantrel-cli.exe" "$dir/app/"
for dll in /usr/lib/gcc/x86_64-w64-mingw32/12-posix/{libstdc++-6,libgcc_s_seh-1}.dll \
    /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll; do
    cp "$dll" "$dir/app/"
done
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 "$root/bench/show_file.cpp" -o "$dir/app/show_file.exe"
x86_64-w64-mingw32-strip "$dir/app/vantrel-cli.exe" "$dir/app/show_file.exe"
cp "$root/src/testsupport/data/euro.cfg" "$dir/euro.cfg"
file=$(windows_path "$dir/euro.cfg")

env -u DISPLAY "$wine" wineboot -i >/dev/null 2>&1
"$wineserver" -w
"$wineserver" -p # stays up between the runs
for exe in vantrel-cli.exe show_file.exe; do
    echo "$exe imports: $(x86_64-w64-mingw32-objdump -p "$dir/app/$exe" | sed -n 's/^\tDLL Name: //p' | tr '\n' ' ')"
done
echo "== vantrel-cli.exe show under $("$wine" --version), floor show_file.exe of the same file"
env -u DISPLAY "$paired" -n "$runs" "$wine" "$dir/app/show_file.exe" "$file" \
    ::: "$wine" "$dir/app/vantrel-cli.exe" show "$file"
