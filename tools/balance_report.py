#!/usr/bin/env python3
"""Plays every level with the player bot, headless, with the starting and the
best equipment, and prints a Markdown table of the outcomes.

Usage: tools/balance_report.py [path/to/swipebrawl] [--seed N]
"""
import argparse
import json
import subprocess
import sys

LEVELS = 20
PER_ARENA = 5
GEAR = {"start gear 0/0/0": 0, "best gear 4/4/4": 4}


def play(binary, level, gear, seed):
    arena = level // PER_ARENA + 1
    args = [binary, "--headless", "--scene", f"SS_Level{arena}", "--level", str(level), "--autoplay",
            "--seed", str(seed), "--seconds", "180", "--prefs", ":memory:", "--pref-str", "tutoComplete=true",
            "--state"]
    for key in ("currentSelectedGlouse", "currentSelectedPower", "currentSelectedJacket"):
        args += ["--pref-int", f"{key}={gear}"]
    fight = json.loads(subprocess.run(args, check=True, capture_output=True, text=True).stdout)["fight"]
    if fight["_state"] == "levelCompleted":
        return f"won, {fight['currentHits']} hits, {fight['gameTime']:.1f} s, health {fight['player']['playerhealthVal']:.0f}"
    if fight["_state"] == "levelFailed":
        return f"lost, {fight['currentHits']} hits, {fight['currentTargetCount']} enemies left"
    return "not over after 180 s"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary", nargs="?", default="build/default/app/swipebrawl")
    parser.add_argument("--seed", type=int, default=3)
    options = parser.parse_args()
    print("| Level | " + " | ".join(GEAR) + " |")
    print("|---|" + "---|" * len(GEAR))
    for level in range(LEVELS):
        cells = [play(options.binary, level, gear, options.seed) for gear in GEAR.values()]
        print(f"| {level + 1} | " + " | ".join(cells) + " |")
        sys.stdout.flush()


if __name__ == "__main__":
    main()
