#!/usr/bin/env python3
"""The layer check on a small tree of its own: it passes the clean tree and
fails on each planted fault, naming the file it lies in."""
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

# Reads of the balance, and names that only look like it: all allowed.
CLEAN = {
    "progress/wallet.cpp": "void earn() { StaticVariables::totalScore += 1;\n"
                           "  eng::prefs().setInt(prefKey(playerprefsStrings::totalScore), 1); }\n",
    "menus/coins.cpp": "// setInt(prefKey(playerprefsStrings::totalScore), 1) is the wallet's\n"
                       "void show() { setText(totalScore, std::to_string(StaticVariables::totalScore));\n"
                       "  if (StaticVariables::totalScore == 0) manager.totalScore = coinsText;\n"
                       "  const int stored = eng::prefs().getInt(prefKey(playerprefsStrings::totalScore)); }\n",
    "progress/defaults.cpp": "int StaticVariables::totalScore = 0;\n"
                             "const std::string coinsKey(prefKey(playerprefsStrings::totalScore));\n"
                             "int coins() { return eng::prefs().getInt(coinsKey); }\n",
}

PLANTED = [
    ("a store write", "fight/a.cpp", "void f() { eng::prefs().setInt(prefKey(playerprefsStrings::totalScore), 1); }\n"),
    ("a helper handed the bare key", "progress/first_run.cpp",
     "using enum playerprefsStrings;\nvoid f() { put(totalScore, 0); }\n"),
    ("a write through a bound key", "fight/b.cpp",
     "const std::string coinsKey(prefKey(playerprefsStrings::totalScore));\n"
     "void f(eng::PrefStore& p) { p.setInt(coinsKey, 3); }\n"),
    ("a call over three lines", "scenes/c.cpp",
     "void f() {\n  eng::prefs().setInt(\n      prefKey(playerprefsStrings::totalScore),\n      7);\n}\n"),
    ("the literal key", "progress/d.cpp", 'void f() { eng::prefs().setInt("totalScore", 2); }\n'),
    ("a deleted key", "menus/e.cpp", "void f() { eng::prefs().deleteKey(prefKey(playerprefsStrings::totalScore)); }\n"),
    ("the mirror paid from", "menus/f.cpp", "void f() { StaticVariables::totalScore -= 5; }\n"),
    ("the mirror counted up", "fight/g.cpp", "void f() { ++S::totalScore; }\n"),
    ("two headers including each other", "fight/x.h", '#include "fight/y.h"\n'),
    ("a 401-line file of menus/", "menus/long.cpp", "// planted\n" * 401),
]
EXTRA = {"fight/x.h": {"fight/y.h": '#include "fight/x.h"\n'}}


def run(files):
    with tempfile.TemporaryDirectory() as tree:
        os.makedirs(os.path.join(tree, "tools"))
        shutil.copy(os.path.join(ROOT, "tools", "check_layers.py"), os.path.join(tree, "tools"))
        os.makedirs(os.path.join(tree, "progress"))
        for f in ("player_prefs_strings.h", "player_prefs_strings.cpp"):
            shutil.copy(os.path.join(ROOT, "progress", f), os.path.join(tree, "progress"))
        for path, text in files.items():
            os.makedirs(os.path.join(tree, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(tree, path), "w") as out:
                out.write(text)
        r = subprocess.run([sys.executable, os.path.join(tree, "tools", "check_layers.py")],
                           capture_output=True, text=True)
        return r.returncode, r.stdout


def main():
    failures = []
    code, out = run(CLEAN)
    if code != 0:
        failures.append(f"the clean tree fails:\n{out}")
    for what, path, text in PLANTED:
        code, out = run({**CLEAN, path: text, **EXTRA.get(path, {})})
        if code == 0 or path not in out:
            failures.append(f"{what} ({path}) passes: {out.strip()!r}")
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
