#!/usr/bin/env python3
"""Plays every level with the player bot, headless, with the starting and the
best equipment, and prints a Markdown table of the outcomes.

With --campaign, plays the game from a fresh install instead: the bot fights
the levels in order, retries a lost one, and between fights shops on the menu
stage's upgrade page by pressing its buttons, as a player would.

Each lost fight's recording is kept in the losses folder (default
build/balance-losses), so that a designer can watch it again:
swipebrawl --replay FILE opens it in the window.

Usage: tools/balance_report.py [path/to/swipebrawl] [--seed N] [--losses DIR]
       tools/balance_report.py --campaign path/to/swipebrawl [--store FILE]
"""
import argparse
import glob
import json
import os
import subprocess
import sys
import tempfile

LEVELS = 20
PER_ARENA = 5
GEAR = {"start gear 0/0/0": 0, "best gear 4/4/4": 4}


def run_recorded(args):
    """Runs the game recording the run; returns its final state and the recording's path."""
    handle, recording = tempfile.mkstemp(suffix=".rec")
    os.close(handle)
    try:
        done = subprocess.run(args + ["--record", recording], check=True, capture_output=True, text=True)
        return json.loads(done.stdout), recording
    except BaseException:
        os.remove(recording)
        raise


def keep_recording(recording, losses, name):
    """Moves a lost fight's recording into the losses folder; returns where it went."""
    os.makedirs(losses, exist_ok=True)
    kept = os.path.join(losses, name)
    os.replace(recording, kept)
    return kept


def play(binary, level, gear, seed, losses):
    arena = level // PER_ARENA + 1
    args = [binary, "--headless", "--scene", f"SS_Level{arena}", "--level", str(level), "--autoplay",
            "--seed", str(seed), "--seconds", "180", "--prefs", ":memory:", "--pref-str", "tutoComplete=true",
            "--state"]
    for key in ("currentSelectedGlouse", "currentSelectedPower", "currentSelectedJacket"):
        args += ["--pref-int", f"{key}={gear}"]
    state, recording = run_recorded(args)
    fight = state["fight"]
    if fight["_state"] == "levelFailed":
        kept = keep_recording(recording, losses, f"level-{level + 1:02d}-gear-{gear}-seed-{seed}.rec")
        return f"lost, {fight['currentHits']} hits, {fight['currentTargetCount']} enemies left, replay {kept}"
    os.remove(recording)
    if fight["_state"] == "levelCompleted":
        return f"won, {fight['currentHits']} hits, {fight['gameTime']:.1f} s, health {fight['player']['playerhealthVal']:.0f}"
    return "not over after 180 s"


# ---- The campaign

MAX_ATTEMPTS = 8
CATEGORIES = ("jackets", "gloves", "strength", "tattoos")
COSTS = {"jackets": "jacketCosts", "gloves": "glousesCosts", "strength": "strengthCosts", "tattoos": "tatooCosts"}
OWNED = {"jackets": "unlockedJackets", "gloves": "unlockedGlouses", "strength": "unlockedStrength",
         "tattoos": "unlockedTatoos"}
WORN = {"jackets": "currentSelectedJacket", "gloves": "currentSelectedGlouse", "strength": "currentSelectedPower",
        "tattoos": "currentSelectedTatoo"}
TABS = {"jackets": "OnJacketSelction", "gloves": "OnGlouseSelection", "strength": "OnStrengthSelection",
        "tattoos": "OnTatooSelection"}
SIGN_IN_GLOVE = 3


def run_game(binary, store, args, script=()):
    """One headless run on the campaign's store; returns its states (the script's, then the last)."""
    with tempfile.NamedTemporaryFile("w", suffix=".script", delete=False) as f:
        f.write("\n".join(script) + "\n")
    try:
        cmd = [binary, "--headless", "--prefs", store, "--script", f.name, "--state"] + args
        out = subprocess.run(cmd, check=True, capture_output=True, text=True).stdout
    finally:
        os.remove(f.name)
    return [json.loads(line) for line in out.splitlines() if line.startswith("{")]


def counter_of(state):
    for o in state["objects"]:
        for comp in o["components"]:
            if comp["type"] == "MenuUnlockElementCheck":
                return comp
    raise SystemExit("campaign: the menu stage has no MenuUnlockElementCheck")


def menu_page(state):
    for o in state["objects"]:
        for comp in o["components"]:
            if comp["type"] == "MenuManager":
                return comp.get("_currentPage")
    return None


MENU = ["--scene", "Menu", "--pref-str", "IntroTextShown=true"]


def shown(state, name):
    return any(o["active"] for o in state["objects"] if o["path"].split("/")[-1] == name)


def menu_ready_time(binary, store):
    """Loop time at which the menu stage shows its menu page and runs at full speed."""
    times = list(range(2, 61, 2))
    states = run_game(binary, store, MENU + ["--seconds", "60.5"], [f"{t} state" for t in times])
    for t, s in zip(times, states):
        if menu_page(s) == "Menu" and shown(s, "menuPage") and s["timeScale"] > 0.5:
            return t
    raise SystemExit("campaign: the menu page never showed")


def strength_and_shield(worn):
    """What the fight makes of the gear: damage rises with gloves and every second strength level, and a jacket
    divides the damage taken (jacket 1 by one, so not at all)."""
    return worn["gloves"] + worn["strength"] // 2, max(1, worn["jackets"])


def plan_purchases(coins, owned, worn, costs):
    """Cheapest first, every affordable item that raises damage or shield and lowers neither."""
    owned, worn, plan = {k: list(v) for k, v in owned.items()}, dict(worn), []
    while True:
        now, best = strength_and_shield(worn), None
        for cat in ("jackets", "gloves", "strength"):
            for item, price in enumerate(costs[cat]):
                if owned[cat][item] != "0" or (cat == "gloves" and item == SIGN_IN_GLOVE) or price > coins:
                    continue
                then = strength_and_shield(dict(worn, **{cat: item}))
                if then != now and then[0] >= now[0] and then[1] >= now[1] and (best is None or price < best[0]):
                    best = (price, cat, item)
        if best is None:
            return plan
        price, cat, item = best
        coins -= price
        owned[cat][item] = "1"
        worn[cat] = item
        plan.append((cat, item))


def gear_of(prefs):
    owned = {cat: prefs.get(OWNED[cat], "00000").ljust(5, "0") for cat in CATEGORIES}
    worn = {cat: prefs.get(WORN[cat], 0) for cat in CATEGORIES}
    return owned, worn


def shop(binary, store, ready, arena=0):
    """Opens the upgrade page through the arena card on screen (the newest open arena's) and buys and equips the
    plan through the page's buttons; returns the final state."""
    walk = [f"{ready + 1} press OnPlayClick", f"{ready + 4} press OnThemesBtn {arena}", f"{ready + 7} press OnUpgradePage",
            f"{ready + 10} state"]
    look = run_game(binary, store, MENU + ["--seconds", str(ready + 10.5)], walk)[0]
    counter = counter_of(look)
    costs = {cat: counter[COSTS[cat]] for cat in CATEGORIES}
    owned, worn = gear_of(look["prefs"])
    plan = plan_purchases(look["prefs"].get("totalScore", 0), owned, worn, costs)
    script, t = walk[:3], ready + 10.0
    for cat, item in plan:
        for press in (TABS[cat], f"OnUpgradeSlection {item}", "OnUpgradeBuyButton", "SetEquipButton"):
            script.append(f"{t:.1f} press {press}")
            t += 0.5
    final = run_game(binary, store, MENU + ["--seconds", f"{t + 0.5:.1f}"], script)[-1] if plan else look
    owned_after, _ = gear_of(final["prefs"])
    for cat, item in plan:
        if owned_after[cat][item] == "0":
            raise SystemExit(f"campaign: pressing buy did not buy {cat} item {item}")
    return final, costs


def fight(binary, store, level, seed):
    arena = level // PER_ARENA + 1
    state = run_game(binary, store, ["--scene", f"SS_Level{arena}", "--level", str(level), "--autoplay", "--seed",
                                     str(seed), "--seconds", "240"])[-1]
    return state["fight"]["_state"] == "levelCompleted", state["prefs"]


def wearing(prefs):
    _, worn = gear_of(prefs)
    return (f"jacket {worn['jackets']}, gloves {worn['gloves']}, strength {worn['strength']}, "
            f"tattoo {worn['tattoos']}")


def campaign(binary, store, seed):
    for old in glob.glob(store + "*"):
        os.remove(old)
    ready = menu_ready_time(binary, store)
    prefs = run_game(binary, store, MENU + ["--seconds", "1"])[-1]["prefs"]
    won = fights = 0
    for level in range(LEVELS):
        before, attempts, victory = prefs.get("totalScore", 0), 0, False
        while not victory and attempts < MAX_ATTEMPTS:
            attempts += 1
            fights += 1
            victory, prefs = fight(binary, store, level, seed + 100 * level + attempts)
        won += victory
        prefs = shop(binary, store, ready, min((level + 1) // PER_ARENA, LEVELS // PER_ARENA - 1))[0]["prefs"]
        print(f"level {level + 1}: attempts {attempts}, coins {before} -> {prefs.get('totalScore', 0)}, "
              f"wearing {wearing(prefs)}{'' if victory else ', lost'}")
        sys.stdout.flush()
        if not victory:
            break
    print(f"campaign: won {won} of {LEVELS} levels in {fights} fights")
    print(f"campaign store kept in {store}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary", nargs="?", default="build/default/app/swipebrawl")
    parser.add_argument("--seed", type=int, default=3)
    parser.add_argument("--campaign", metavar="BINARY", help="play a campaign from a fresh install with this game")
    parser.add_argument("--store", default=os.path.join(tempfile.gettempdir(), "swipebrawl-campaign.sqlite"),
                        help="where the campaign keeps its progress (kept afterwards)")
    parser.add_argument("--losses", default="build/balance-losses", help="where lost fights' recordings are kept")
    options = parser.parse_args()
    if options.campaign:
        campaign(os.path.abspath(options.campaign), options.store, options.seed)
        return
    print("| Level | " + " | ".join(GEAR) + " |")
    print("|---|" + "---|" * len(GEAR))
    for level in range(LEVELS):
        cells = [play(options.binary, level, gear, options.seed, options.losses) for gear in GEAR.values()]
        print(f"| {level + 1} | " + " | ".join(cells) + " |")
        sys.stdout.flush()


if __name__ == "__main__":
    main()
