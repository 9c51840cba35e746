#!/usr/bin/env bash
# The fuzz targets (fuzz/*_fuzz.cpp), built by the asan preset: clang with the
# address and undefined-behaviour sanitizers and libFuzzer.
#   bash tools/fuzz.sh                   builds them and lists their names, one a line
#   bash tools/fuzz.sh TARGET SECONDS    runs one from its seeds in fuzz/corpus/TARGET;
#                                        exits non-zero on a finding (kept in build/asan/fuzz/findings)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install_deps.sh >&2
werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake --preset asan -DSWIPEBRAWL_WERROR="$werror" >/dev/null
names=$(ls fuzz/*_fuzz.cpp | sed 's|fuzz/||; s|_fuzz\.cpp$||')
if [ $# -eq 0 ]; then
  cmake --build --preset asan -j "$(nproc)" --target fuzz_targets >&2
  echo "$names"
  exit 0
fi
target=$1
seconds=${2:-60}
echo "$names" | grep -qx "$target" || { echo "fuzz.sh: no fuzz target \"$target\" (bash tools/fuzz.sh lists them)" >&2; exit 2; }
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "fuzz.sh: \"$seconds\" is not a whole number of seconds" >&2; exit 2; }
cmake --build --preset asan -j "$(nproc)" --target "fuzz_$target" >&2
# New inputs go to a scratch folder; the seeds in the repository stay as they are.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
findings=build/asan/fuzz/findings
mkdir -p "$findings"
"build/asan/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$findings/$target-" "$work" "fuzz/corpus/$target"
