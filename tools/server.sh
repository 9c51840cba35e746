#!/usr/bin/env bash
# Installs what is missing, builds and starts a local race server.
# Extra arguments go to the server (try --help); the default port is 7878.
# Point the window at it with `--server ws://127.0.0.1:7878`, the page with
# `?server=ws://127.0.0.1:7878`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install_deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target swipebrawl-server
exec ./build/default/app/swipebrawl-server "$@"
