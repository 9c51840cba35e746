#!/usr/bin/env bash
# Retakes the screenshots under docs/ from the game in a window under Xvfb:
# the first scene's menu, the loading screen, a fight, the level-complete
# page, the night arena and the menu stage's main page, arena choice and
# settings, at 1280x720.
# Usage: tools/docs_screenshots.sh [path/to/swipebrawl [NAME...]]; with names
# (menu, fight, arena_night, ...) only those shots are retaken.
# The loading screen is up for a few frames only; if the shot misses it, move
# its time a frame or two.
set -euo pipefail
cd "$(dirname "$0")/.."
bin="$(realpath "${1:-build/default/app/swipebrawl}")"
shift $(( $# > 0 ? 1 : 0 ))
only=" $* "
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
fight=(--prefs :memory: --scene SS_Level1 --level 0 --pref-str tutoComplete=true --autoplay --seed 1)

shoot() {  # NAME AT-SECONDS OPTIONS...
  local name="$1" at="$2"
  shift 2
  [ "$only" = "  " ] || [[ "$only" == *" $name "* ]] || return 0
  xvfb-run -a -s "-screen 0 1280x720x24" "$bin" "$@" --size 1280x720 --seconds "$(awk "BEGIN { print $at + 0.2 }")" \
    --at "$at" --screenshot "$work/$name.png"
  # The game writes uncompressed PNGs; these are kept in git, so squeeze them.
  convert "$work/$name.png" -strip -define png:compression-level=9 "docs/$name.png"
  echo "docs/$name.png"
}

shoot menu 2.5 --prefs :memory:
echo "0.5 load SS_Level1" >"$work/load.txt"
shoot loading 0.55 --prefs :memory: --scene NewMenu --script "$work/load.txt"
shoot fight 12.35 "${fight[@]}"
shoot level_complete 36 "${fight[@]}"
shoot arena_night 6.9 --prefs :memory: --scene SS_Level4 --level 15 --pref-str tutoComplete=true --autoplay --seed 1
# The stage after its intro, the day's bonus closed first.
stage=(--prefs :memory: --pref-str IntroTextShown=true --pref-int unlockedLevls=7 --scene Menu)
printf '12 press OnCloseBonus\n' >"$work/stage.txt"
shoot stage_main 18 "${stage[@]}" --script "$work/stage.txt"
printf '12 press OnCloseBonus\n13 press OnPlayClick\n' >"$work/arenas.txt"
shoot stage_arenas 17 "${stage[@]}" --script "$work/arenas.txt"
printf '12 press OnCloseBonus\n13 press OnSettingsClick\n' >"$work/settings.txt"
shoot stage_settings 17 "${stage[@]}" --script "$work/settings.txt"
