#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (display tests under Xvfb).
# The last line printed is CTest's summary; the exit status is CTest's.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
exec "$root/scripts/ctest.sh" "$root/build" "$@"
