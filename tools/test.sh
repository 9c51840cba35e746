#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Optional argument:
# the preset (default, asan, debug, clang).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
bash tools/install_deps.sh
werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake --preset "$preset" -DSWIPEBRAWL_WERROR="$werror" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
if [ "$preset" = "clang" ] || [ "$preset" = "debug" ]; then
  ctest --test-dir "build/$preset" --output-on-failure -j "$(nproc)"
else
  ctest --preset "$preset" -j "$(nproc)"
fi
