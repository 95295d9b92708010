#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# windows-model-build.sh DIR: cross-compiles the data model for Windows into DIR,
# warnings as errors, so that its Windows file access keeps building. (No Qt for
# Windows is at hand here; the window code uses only Qt's portable API.)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cmake -S "$root" -B "$1" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
      -DVANTREL_GUI=OFF -DBUILD_TESTING=OFF -DCMAKE_CXX_FLAGS=-Werror >/dev/null
cmake --build "$1" --target vantrel_model
