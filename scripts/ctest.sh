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
# -noreset: by default the X server resets itself whenever its last client disconnects, and a
# client that connects during that reset has its connection dropped. Each window test is a
# process of its own, so when one ends while no other holds a connection, the next one to start
# could find no display and fail to open its window (more often on a busy machine, where the
# reset takes longer). Without resets every connection is served.
exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$jobs" "$@"
