#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (display tests under Xvfb).
# The last line printed is CTest's summary; the exit status is CTest's.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
cd "$root/build"
export LIBGL_ALWAYS_SOFTWARE=1
jobs="$(nproc)"
if [[ -n "${DISPLAY:-}" ]]; then
  exec ctest --output-on-failure -j"$jobs" "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j"$jobs" "$@"
