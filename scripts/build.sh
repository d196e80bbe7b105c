#!/usr/bin/env bash
# Configures (once) and builds the project in build/ with all cores. With target names as
# arguments only those are built (and what they need); without, everything.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
werror="${BLORPTIDE_WERROR:-OFF}"
# Debug information is line tables only (-g1): enough for backtraces and profiles, and it takes
# a third less compiler time than full debug information. Configure build/ yourself for more.
optimise="-O2 -g1 -DNDEBUG"
args=(-S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DBLORPTIDE_WERROR=$werror"
      "-DCMAKE_C_FLAGS_RELWITHDEBINFO=$optimise" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$optimise")
if [[ ! -f build/CMakeCache.txt ]] || ! grep -q "^BLORPTIDE_WERROR:BOOL=$werror\$" build/CMakeCache.txt ||
   ! grep -q "^CMAKE_CXX_FLAGS_RELWITHDEBINFO:STRING=$optimise\$" build/CMakeCache.txt; then
  cmake "${args[@]}" >/dev/null
fi
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build -j"$(nproc)" "${targets[@]}"
