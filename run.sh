#!/usr/bin/env bash
# Installs what is missing, builds what the game needs (the game and its generated assets, not
# the tests or benchmarks) and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh" blorptide assets
exec "$root/build/blorptide" "$@"
