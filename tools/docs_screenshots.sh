#!/usr/bin/env bash
# Retakes the screenshots under docs/ from the game in a window under Xvfb:
# the first scene's menu, the loading screen, a fight in each of the four
# arenas, a finishing move, the level-complete page, the arena cards, the
# menu stage's main page, arena choice, settings and gear page, and the
# player's fighter up close in bought gear, at 1280x720.
# Usage: tools/docs_screenshots.sh [path/to/swipebrawl [NAME...]]; with names
# (menu, fight, arena_night, ...) only those shots are retaken.
# The loading screen is up for a few frames only; if the shot misses it, move
# its time a frame or two.
# The fight runs on the clock, so on a busy machine the finishing blow comes
# later; if the finisher shot misses it, move its time.
set -euo pipefail
cd "$(dirname "$0")/.."
bin="$(realpath "${1:-build/default/app/swipebrawl}")"
shift $(( $# > 0 ? 1 : 0 ))
only=" $* "
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
fight=(--prefs :memory: --scene SS_Level1 --level 0 --pref-str tutoComplete=true --autoplay --seed 1)

# A shot is drawn at shot_size and, with shot_crop (WxH+X+Y), cut down to that part.
shoot() {  # NAME AT-SECONDS OPTIONS...
  local name="$1" at="$2" size="${shot_size:-1280x720}"
  shift 2
  [ "$only" = "  " ] || [[ "$only" == *" $name "* ]] || return 0
  xvfb-run -a -s "-screen 0 ${size}x24" "$bin" "$@" --size "$size" --seconds "$(awk "BEGIN { print $at + 0.2 }")" \
    --at "$at" --screenshot "$work/$name.png"
  # The game writes uncompressed PNGs; these are kept in git, so squeeze them.
  convert "$work/$name.png" ${shot_crop:+-crop "$shot_crop" +repage} -strip -define png:compression-level=9 \
    "docs/$name.png"
  echo "docs/$name.png"
}

shoot menu 2.5 --prefs :memory:
echo "0.5 load SS_Level1" >"$work/load.txt"
shoot loading 0.55 --prefs :memory: --scene NewMenu --script "$work/load.txt"
shoot fight 12.35 "${fight[@]}"
# The last enemy's finishing blow, in slow motion.
shoot finisher 28.6 "${fight[@]}"
shoot level_complete 36 "${fight[@]}"
arena() {  # NAME SCENE LEVEL AT
  shoot "$1" "$4" --prefs :memory: --scene "$2" --level "$3" --pref-str tutoComplete=true --autoplay --seed 1
}
arena arena_alley SS_Level2 5 12.35
arena arena_market SS_Level3 10 12.35
arena arena_night SS_Level4 15 6.9
shoot arena_cards 2 --prefs :memory: --scene ThemeSelection
# The stage after its intro, the day's bonus closed first.
stage=(--prefs :memory: --pref-str IntroTextShown=true --pref-int unlockedLevls=7 --scene Menu)
printf '12 press OnCloseBonus\n' >"$work/stage.txt"
shoot stage_main 18 "${stage[@]}" --script "$work/stage.txt"
printf '12 press OnCloseBonus\n13 press OnPlayClick\n' >"$work/arenas.txt"
shoot stage_arenas 17 "${stage[@]}" --script "$work/arenas.txt"
printf '12 press OnCloseBonus\n13 press OnSettingsClick\n' >"$work/settings.txt"
shoot stage_settings 17 "${stage[@]}" --script "$work/settings.txt"
# The fighter beside the gear page.
printf '12 press OnCloseBonus\n13 press OnPlayClick\n14 press OnThemesBtn 1\n15.5 press OnUpgradePage\n' >"$work/gear.txt"
shoot stage_gear 19.5 "${stage[@]}" --script "$work/gear.txt"
# The fighter up close in the gear a player bought (a checked jacket, spiked
# gold gloves, a striped tattoo): the main page drawn at twice the size and
# cut down to the fighter, as sharp as the other shots.
gear=(--pref-str unlockedJackets=10010 --pref-int currentSelectedJacket=3 --pref-str unlockedGlouses=00001
      --pref-int currentSelectedGlouse=4 --pref-str unlockedTatoos=00100 --pref-int currentSelectedTatoo=2)
shot_size=2560x1440 shot_crop=1280x720+0+300 shoot stage_fighter 18 "${stage[@]}" "${gear[@]}" --script "$work/stage.txt"
