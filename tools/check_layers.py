#!/usr/bin/env python3
"""Fails when the game's folders stop holding their layers or a stored key
leaks out of progress/. Run from anywhere; the tests run it.

Layers, lower to higher: engine <- progress, race <- input, audio, ads, uianim <-
fight <- menus <- scenes <- app. A folder includes its own files and those of
lower layers only, so no two folders can include each other. Only app/
touches SDL. Stored keys are named in progress/player_prefs_strings.*, and
nowhere outside progress/ is one written as a string literal.
"""
import os
import re
import sys

LAYER = {"engine": 0, "progress": 1, "race": 1, "input": 2, "audio": 2, "ads": 2, "uianim": 2,
         "fight": 3, "menus": 4, "scenes": 5, "app": 6}
# Files of one folder that must not include each other although they may
# include the rest of their folder: the roster and the tutorial both read
# the tutorial flag from the shared state instead.
KEPT_APART = [("fight/enemy_manager", "fight/tutorial_manager")]
QUOTED = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SYSTEM = re.compile(r'^\s*#\s*include\s+<(SDL[^>]*)>')


def sources(folder):
    for root, _, files in os.walk(folder):
        for f in sorted(files):
            if f.endswith((".cpp", ".h", ".hpp")):
                yield os.path.join(root, f)


def stored_keys():
    """The progress keys of prefKey's table and the named constants beside them."""
    table = open("progress/player_prefs_strings.cpp").read()
    constants = open("progress/player_prefs_strings.h").read()
    return sorted(set(re.findall(r'"(\w+)"', table)) |
                  set(re.findall(r'constexpr std::string_view \w+ = "(\w+)"', constants)))


def main():
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    problems, includes = [], {}
    keys = stored_keys()
    for folder, layer in LAYER.items():
        for path in sources(folder):
            text = open(path, errors="replace").read()
            module = os.path.splitext(path)[0]
            for n, line in enumerate(text.splitlines(), 1):
                if m := QUOTED.match(line):
                    target = m.group(1)
                    includes.setdefault(module, set()).add(os.path.splitext(target)[0])
                    top = target.split("/")[0]
                    if top in LAYER and top != folder and LAYER[top] >= layer:
                        problems.append(f"{path}:{n}: {folder}/ may not include {target} (not a lower layer)")
                if folder != "app" and (m := SYSTEM.match(line)):
                    problems.append(f"{path}:{n}: only app/ includes <{m.group(1)}>")
            if folder != "progress":
                problems += [f'{path}: stored key "{k}" written as a literal; name it from progress/'
                             for k in keys if f'"{k}"' in text]
    for a, b in KEPT_APART:
        if b in includes.get(a, ()) and a in includes.get(b, ()):
            problems.append(f"{a} and {b} include each other")
    for p in problems:
        print(p)
    if not keys:
        problems.append("no stored keys found in progress/player_prefs_strings.*")
        print(problems[-1])
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
