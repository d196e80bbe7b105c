#!/usr/bin/env bash
# Runs CTest in the given build folder with all cores, display tests under Xvfb (or the display
# already there). Further arguments go to CTest. The exit status is CTest's.
set -euo pipefail
cd "$1"
shift
export LIBGL_ALWAYS_SOFTWARE=1
jobs="$(nproc)"
# CTest runs one test per core, so each software GL context rasterises on a single thread
# rather than starting one per core in every test process.
export LP_NUM_THREADS="${LP_NUM_THREADS:-1}"
if [[ -n "${DISPLAY:-}" ]]; then
  exec ctest --output-on-failure -j"$jobs" "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j"$jobs" "$@"
