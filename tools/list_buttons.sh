#!/usr/bin/env bash
# Lists the buttons of a scene as a script sees them: the name to `click`,
# the handler (and argument) to `press`, and whether it can be pressed now.
# Usage: tools/list_buttons.sh SCENE [AT-SECONDS [more swipebrawl options...]]
#   tools/list_buttons.sh LevelSelection
#   tools/list_buttons.sh Menu 12 --pref-str IntroTextShown=true
# It reads the state JSON that --state prints: every object with a "Button"
# component is a button; "active" is whether it is on screen.
set -euo pipefail
cd "$(dirname "$0")/.."
scene="${1:?usage: tools/list_buttons.sh SCENE [AT-SECONDS [options...]]}"
at="${2:-1}"
shift $(( $# < 2 ? $# : 2 ))
bin="${SWIPEBRAWL_BIN:-build/default/app/swipebrawl}"
"$bin" --headless --prefs :memory: --scene "$scene" --seconds "$at" --state "$@" | python3 -c '
import json, sys
rows = []
for o in json.load(sys.stdin)["objects"]:
    for c in o["components"]:
        if c.get("type") == "Button":
            press = c["onClick"] + ("" if "argument" not in c else " " + json.dumps(c["argument"]))
            now = "yes" if o["active"] and c["interactable"] and c["enabled"] else "no"
            rows.append((o["path"].split("/")[-1], press, now, o["path"]))
width = [max([len(h)] + [len(r[i]) for r in rows]) for i, h in enumerate(("click", "press", "now"))]
print("%-*s  %-*s  %-*s  %s" % (width[0], "click", width[1], "press", width[2], "now", "path"))
for r in rows:
    print("%-*s  %-*s  %-*s  %s" % (width[0], r[0], width[1], r[1], width[2], r[2], r[3]))
'
