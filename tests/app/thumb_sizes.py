#!/usr/bin/env python3
"""Every button a player can press on a phone is at least 44 CSS px each way and
inside the screen: the first menu, the stage's pages and its daily bonus, the
selection screens, a fight's HUD and its result page, walked headless on a
phone's screen at one pixel per CSS pixel. On the common 390 px tall phone no
two buttons overlap either.
  thumb_sizes.py SWIPEBRAWL_BINARY"""
import json
import re
import subprocess
import sys
import tempfile

THUMB = 44.0
# Panels over a page: the buttons under them are covered, not overlapped.
OVERLAYS = ("/DailyBonus/",)

# (name, options, script): each `state` line is a screen to look at.
WALKS = [
    ("first menu", ["--seconds", "3.5", "--state"], ""),
    ("stage pages", ["--scene", "Menu", "--today", "2026-12-26", "--pref-str", "IntroTextShown=true"], """
14 state
14.2 press Claim 1
15.6 press OnCloseBonus
17 state
17.2 press OnSettingsClick
19 state
19.1 press OnSettingsHomeClick
20.5 press StoreClcik
22 state
22.2 press OnStoreUpgradesClick
24 state
24.1 press OnUpgradePageHome
25.5 press OnPlayClick
27.2 press OnThemesBtn 0
29 state
29.2 press OnUpgradePage
31 state
"""),
    ("arena screen", ["--scene", "ThemeSelection", "--seconds", "3", "--state"], ""),
    ("level screen", ["--scene", "LevelSelection", "--seconds", "3", "--state"], ""),
    ("store screen", ["--scene", "Store", "--seconds", "3", "--state"], ""),
    ("fight", ["--scene", "SS_Level1", "--level", "0", "--seed", "3", "--autoplay", "--seconds", "41"],
     "5 state\n40 state\n"),
]
SCREENS = [(844, 390, True), (640, 360, False)]


def pressables(state):
    for o in state["objects"]:
        if o["active"] and o.get("rect") and any(
                c["type"] == "Button" and c["enabled"] and c["interactable"] for c in o["components"]):
            yield o


def waiting(o, width, height):
    """A card of a carousel waiting beside the screen, or peeking in, until scrolled to."""
    x, y, w, h = o["rect"]
    beside = x >= width or y >= height or x + w <= 0 or y + h <= 0
    inside = x >= -1 and y >= -1 and x + w <= width + 1 and y + h <= height + 1
    return beside or (not inside and re.search(r"/(Theme|Level)\dPage/", o["path"]) is not None)


def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def problems(state, width, height, overlaps):
    found = list(pressables(state))
    out = []
    for o in found:
        x, y, w, h = o["rect"]
        name = o["path"].split("/")[-1]
        if w < THUMB or h < THUMB:
            out.append("%s is %.0fx%.0f" % (name, w, h))
        if not waiting(o, width, height) and (x < -1 or y < -1 or x + w > width + 1 or y + h > height + 1):
            out.append("%s at [%.0f, %.0f, %.0f, %.0f] is off the screen" % (name, x, y, w, h))
    # The arrows of a carousel lie over the edge of the card peeking in.
    found = [o for o in found if not waiting(o, width, height)]
    if overlaps:
        for i, a in enumerate(found):
            for b in found[i + 1:]:
                related = b["path"].startswith(a["path"] + "/") or a["path"].startswith(b["path"] + "/")
                related = related or any((p in a["path"]) != (p in b["path"]) for p in OVERLAYS)
                if not related and overlap(a["rect"], b["rect"]):
                    out.append("%s overlaps %s" % (a["path"].split("/")[-1], b["path"].split("/")[-1]))
    return out, len(found)


def main():
    binary = sys.argv[1]
    failures = []
    for width, height, overlaps in SCREENS:
        for name, options, script in WALKS:
            args = [binary, "--headless", "--prefs", ":memory:", "--size", "%dx%d" % (width, height)] + options
            with tempfile.NamedTemporaryFile("w", suffix=".script") as f:
                if script:
                    f.write(script)
                    f.flush()
                    args += ["--script", f.name]
                run = subprocess.run(args, capture_output=True, text=True, check=False)
            if run.returncode != 0:
                failures.append("%s at %dx%d: the run failed: %s" % (name, width, height, run.stderr.strip()[-300:]))
                continue
            states = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
            seen = 0
            for s in states:
                bad, count = problems(s, width, height, overlaps)
                seen += count
                failures += ["%s (%s) at %dx%d: %s" % (name, s["scene"], width, height, b) for b in bad]
            if not seen:
                failures.append("%s at %dx%d: no button on screen" % (name, width, height))
    for f in failures:
        print(f)
    print("%s: every button a thumb's size" % ("FAIL" if failures else "pass"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
