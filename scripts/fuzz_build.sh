#!/usr/bin/env bash
# Configures (once) and builds the libFuzzer targets of fuzz/ with clang in build-fuzz/ (build/
# is left alone), with all cores, so that a change that breaks them is seen. Nothing is fuzzed
# and no seed corpus is made: fuzz/CMakeLists.txt tells how to run a target.
# The game's own warnings are the normal build's business (with -Werror in CI); clang's differ
# from GCC's, so this build never fails on one.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
"$root/scripts/deps.sh"
# Debug information is line tables only (-g1), as in scripts/build.sh: sanitizer reports still
# name file and line of every frame.
optimise="-O2 -g1 -DNDEBUG"
if [[ ! -f build-fuzz/CMakeCache.txt ]] ||
   ! grep -q "^CMAKE_CXX_FLAGS_RELWITHDEBINFO:STRING=$optimise\$" build-fuzz/CMakeCache.txt; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBLORPTIDE_WERROR=OFF \
    -DBLORPTIDE_FUZZ=ON -DBLORPTIDE_TESTS=OFF -DBLORPTIDE_BENCH=OFF \
    "-DCMAKE_C_FLAGS_RELWITHDEBINFO=$optimise" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$optimise" >/dev/null
fi
targets=()
for source in fuzz/*.cpp; do
  name="$(basename "$source" .cpp)"
  targets+=(--target "fuzz_$name")
done
cmake --build build-fuzz -j"$(nproc)" "${targets[@]}"
