#!/usr/bin/env python3
"""Fails when the game's folders stop holding their layers or a stored key
leaks out of progress/. Run from anywhere; the tests run it.

Layers, lower to higher: engine <- progress, race <- input, audio, ads, uianim <-
fight <- menus <- scenes <- app. A folder includes its own files and those of
lower layers only, so no two folders can include each other. Only app/
touches SDL. Stored keys are named in progress/player_prefs_strings.*, and
nowhere outside progress/ is one written as a string literal. Only the
wallet (progress/wallet.cpp) writes the coin balance "totalScore" or its
mirror: elsewhere the key may only be read (getInt, getString, hasKey),
whether it is named, bound to a name or bare after `using enum`. No two
files of one folder include each other, and no file of menus/ grows past
400 lines.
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
WALLET = "progress/wallet.cpp"
# The coin balance as a key: its progress key, its literal, or bare after
# `using enum playerprefsStrings`; and its mirror StaticVariables::totalScore.
COIN_KEY = r'(?:\bplayerprefsStrings::totalScore\b|"totalScore")'
BARE_COIN_KEY = r'(?<![\w.>:])totalScore\b'
USING_KEYS = re.compile(r'\busing\s+(?:enum\s+playerprefsStrings|playerprefsStrings::totalScore)\s*;')
# A name bound to the key, such as `const std::string coinsKey(prefKey(...))`.
KEY_BINDING = r'(?:std::string(?:_view)?|auto)(?:\s*&)?\s+(\w+)\s*(?:\(|\{|=)\s*(?:std::string(?:_view)?\s*\(\s*)?prefKey\s*\(\s*KEY\s*\)'
# Calls that only read a key: any other call handed the key may write it.
KEY_READERS = {"getInt", "getString", "hasKey"}
# Calls that only wrap the key on its way to the call that takes it.
KEY_WRAPPERS = {"prefKey", "string", "string_view"}
MIRROR_WRITE = re.compile(r'(?<!int )\b\w+::totalScore\s*(?:(?:[-+*/%&|^]|<<|>>)?=(?!=)|\+\+|--)|'
                          r'(?:\+\+|--)\s*\w+::totalScore\b')
LONGEST_MENU_FILE = 400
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


def code_only(text):
    """The text with its comments blanked out, line breaks kept."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def enclosing_call(code, at):
    """The name of the call whose parentheses hold position `at`, if any."""
    depth = 0
    for i in range(at - 1, -1, -1):
        c = code[i]
        if c in ")]}":
            depth += 1
        elif c in "([{":
            if depth == 0:
                if c != "(":
                    return None, i
                m = re.search(r"(\w+)\s*$", code[:i])
                return (m.group(1) if m else None), i
            depth -= 1
        elif c == ";" and depth == 0:
            return None, i
    return None, -1


def coin_writes(code):
    """Line numbers where the coin balance is written: its mirror changed, or
    its key (or a name bound to it) handed to any call but a reader."""
    key = COIN_KEY + ("|" + BARE_COIN_KEY if USING_KEYS.search(code) else "")
    key = "(?:" + key + ")"
    bound = set(re.findall(KEY_BINDING.replace("KEY", key), code))
    names = [key] + [r"\b%s\b" % re.escape(b) for b in sorted(bound)]
    found = {code.count("\n", 0, m.start()) + 1 for m in MIRROR_WRITE.finditer(code)}
    for m in re.finditer("|".join(names), code):
        name, at = enclosing_call(code, m.start())
        while name in KEY_WRAPPERS:
            name, at = enclosing_call(code, at)
        if name is not None and name not in KEY_READERS and name not in bound:
            found.add(code.count("\n", 0, m.start()) + 1)
    return sorted(found)


def include_circles(includes, watched):
    """Two files (or two class pairs) of one folder that include each other."""
    return [f"{a} and {b} include each other"
            for a, targets in sorted(includes.items()) if watched(a)
            for b in sorted(targets)
            if a < b and os.path.dirname(a) == os.path.dirname(b) and a in includes.get(b, ())]


def main():
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    problems, includes, file_includes = [], {}, {}
    keys = stored_keys()
    for folder, layer in LAYER.items():
        for path in sources(folder):
            text = open(path, errors="replace").read()
            module = os.path.splitext(path)[0]
            for n, line in enumerate(text.splitlines(), 1):
                if m := QUOTED.match(line):
                    target = m.group(1)
                    includes.setdefault(module, set()).add(os.path.splitext(target)[0])
                    file_includes.setdefault(path, set()).add(target)
                    top = target.split("/")[0]
                    if top in LAYER and top != folder and LAYER[top] >= layer:
                        problems.append(f"{path}:{n}: {folder}/ may not include {target} (not a lower layer)")
                if folder != "app" and (m := SYSTEM.match(line)):
                    problems.append(f"{path}:{n}: only app/ includes <{m.group(1)}>")
            if path != WALLET:
                problems += [f'{path}:{n}: "totalScore" written outside the wallet ({WALLET})'
                             for n in coin_writes(code_only(text))]
            if folder == "menus" and (count := len(text.splitlines())) > LONGEST_MENU_FILE:
                problems.append(f"{path}: {count} lines; a file of menus/ stays within {LONGEST_MENU_FILE}")
            if folder != "progress":
                problems += [f'{path}: stored key "{k}" written as a literal; name it from progress/'
                             for k in keys if f'"{k}"' in text]
    problems += include_circles(file_includes, lambda path: True)
    # A page of the menus reaches the stage through an interface, so not even
    # one's source includes the other's header.
    problems += include_circles(includes, lambda module: module.startswith("menus/"))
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
