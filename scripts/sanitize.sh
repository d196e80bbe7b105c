#!/usr/bin/env bash
# Builds everything but the benchmarks with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ (build/ is left alone) and runs the whole test suite there. Any report fails the
# test it came from. The only suppressions are leaks inside system libraries
# (scripts/sanitize-leaks.supp). Arguments go to CTest.
#
# The tests that start the whole game as a separate process (PlayerDataProcess, StartupProcess)
# are left to the normal suite: the sanitized game loads its resources too slowly for their
# time limits, and LeakSanitizer ended one such game with a fatal error of its own.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
"$root/scripts/deps.sh"
# Warnings are the normal build's business (with -Werror in CI): at -O1 with the sanitizers GCC
# warns differently (setjmp clobbering in the image decoders), so this build never fails on one.
werror=OFF
# -O1 as the sanitizers advise: quicker to build than -O2, and reports keep their frames. Debug
# information is line tables only (-g1, in place of Debug's -g): reports still name file and
# line of every frame, and the build takes a fifth to a third less compiler time.
flags="-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# The programs of this build are linked at a fixed address (-no-pie): the sanitizers describe
# every global in data the program must relocate when it is position-independent, about 1.5
# million relative relocations per test program that the loader applied at each start (a third
# of a test process's CPU when it runs one test). At a fixed address the linker resolves them.
# The normal build, the one shipped, stays position-independent.
linkflags="-fsanitize=address,undefined -no-pie"
# The test programs' own code at -O0 (the game's libraries stay at -O1): it compiles in less
# than half the time of -O1 under the sanitizers, and a test's assertions and set-up run about
# as fast either way.
testoptimise="-O0"
if [[ ! -f build-asan/CMakeCache.txt ]] ||
   ! grep -qxF "BLORPTIDE_TEST_OPTIMISE:STRING=$testoptimise" build-asan/CMakeCache.txt ||
   ! grep -q "^BLORPTIDE_WERROR:BOOL=$werror\$" build-asan/CMakeCache.txt ||
   ! grep -q "^CMAKE_CXX_FLAGS_DEBUG:STRING=-g1\$" build-asan/CMakeCache.txt ||
   ! grep -qxF "CMAKE_EXE_LINKER_FLAGS:STRING=$linkflags" build-asan/CMakeCache.txt; then
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug "-DBLORPTIDE_WERROR=$werror" \
    -DBLORPTIDE_BENCH=OFF "-DCMAKE_C_FLAGS=$flags" "-DCMAKE_CXX_FLAGS=$flags" \
    -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    "-DCMAKE_EXE_LINKER_FLAGS=$linkflags" "-DBLORPTIDE_TEST_OPTIMISE=$testoptimise" >/dev/null
fi
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/sanitize-leaks.supp:print_suppressions=0"
cmake --build build-asan -j"$(nproc)"
log="$root/build-asan/sanitized-tests.log"
if "$root/scripts/ctest.sh" "$root/build-asan" -E '^(PlayerDataProcess|StartupProcess)\.' --output-log "$log" "$@"; then
  exit 0
fi
# LeakSanitizer's own tracer can crash at the end of a test that used Mesa's software renderer
# ("Tracer caught signal 11", then "LeakSanitizer has encountered a fatal error"): it faults in
# ScanRangeForPointers on a near-null address, seen with and without Mesa's rendering threads,
# most likely on thread-local storage left by the GL driver's libraries. That says nothing about
# our code, and telling it not to scan thread-local storage (use_tls=0) reports the dynamic
# loader's and SDL's own data as leaked. Here the crash comes and goes; on other machines it hit
# the same test at the same address on every run. So:
#  - the failed tests run again by themselves, up to three times, while that crash is among the
#    failures; any other failure fails the whole check;
#  - a test still failing after that runs alone once more. If it fails for any reason but the
#    crash, the check fails. If only the crash stops it, it runs once without leak detection,
#    still under AddressSanitizer and UndefinedBehaviorSanitizer, and must pass there; its name
#    is printed, since its leaks went unchecked.
failed_tests() {
  python3 - "$1" <<'PYEOF'
import re, sys
section = open(sys.argv[1], errors="replace").read().split("The following tests FAILED:")[-1]
for name in re.findall(r"^\s*\d+ - (.*) \([^()]*\)\s*$", section, re.M):
    print(name)
PYEOF
}
name_pattern() {
  python3 - "$@" <<'PYEOF'
import re, sys
print("^(" + "|".join(re.sub(r"([][.*+?^$(){}|\\])", r"\\\1", n) for n in sys.argv[1:]) + ")$")
PYEOF
}
tracer_crash="LeakSanitizer has encountered a fatal error"
attempt=0
while grep -q "$tracer_crash" "$log" && ((attempt < 3)); do
  attempt=$((attempt + 1))
  echo "sanitize.sh: LeakSanitizer itself failed; running the failed tests again ($attempt of 3)" >&2
  # By name, not with --rerun-failed: CTest's test numbers can differ from one run to the next,
  # and a rerun by number once passed other tests in place of the failed ones.
  mapfile -t names < <(failed_tests "$log")
  ((${#names[@]} > 0)) || exit 1
  log="$root/build-asan/sanitized-rerun-$attempt.log"
  if "$root/scripts/ctest.sh" "$root/build-asan" --no-tests=error -R "$(name_pattern "${names[@]}")" \
       --output-log "$log"; then
    exit 0
  fi
done
grep -q "$tracer_crash" "$log" || exit 1
mapfile -t names < <(failed_tests "$log")
((${#names[@]} > 0)) || exit 1
for name in "${names[@]}"; do
  alone="$root/build-asan/sanitized-alone.log"
  if "$root/scripts/ctest.sh" "$root/build-asan" --no-tests=error -R "$(name_pattern "$name")" \
       --output-log "$alone"; then
    continue
  fi
  if ! grep -q "$tracer_crash" "$alone" || grep -q "ERROR: LeakSanitizer: detected memory leaks" "$alone"; then
    echo "sanitize.sh: $name failed for a reason of its own" >&2
    exit 1
  fi
  echo "sanitize.sh: LeakSanitizer's tracer crashes on every run of $name; running it once without leak detection" >&2
  ASAN_OPTIONS="${ASAN_OPTIONS/detect_leaks=1/detect_leaks=0}" \
    "$root/scripts/ctest.sh" "$root/build-asan" --no-tests=error -R "$(name_pattern "$name")" || exit 1
  echo "sanitize.sh: $name passed under AddressSanitizer and UndefinedBehaviorSanitizer; its leaks were not checked" >&2
done
exit 0
