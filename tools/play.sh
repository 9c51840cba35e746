#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in a window.
# Extra arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install_deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target swipebrawl
exec ./build/default/app/swipebrawl "$@"
