#!/usr/bin/env bash
# The game in a real window under Xvfb, with Mesa's GL and SDL's dummy sound
# driver (the mixer runs, nothing is heard):
#  1. a demo fight (--autoplay) saves a screenshot, which must be a real
#     picture: the right size, neither empty nor one flat colour;
#  2. real X input (xdotool: a mouse drag, then a click) must reach the
#     fighter, seen in the state the game prints while the fight runs.
# Usage: tools/window_smoke.sh [path/to/swipebrawl]
#
# Check 2 reads the fighter's move from the state dump ("selectedKick" in the
# fight's "player" section, or on the CharacterControl component). A build
# whose fighter reports neither skips check 2 with a message;
# SWIPEBRAWL_SMOKE_STRICT=1 makes that a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bin="$(realpath "${1:-build/default/app/swipebrawl}")"
for tool in xvfb-run xdotool python3; do
  command -v "$tool" >/dev/null || { echo "window smoke: $tool is missing (see packages.txt)"; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
screen="-screen 0 1280x720x24"
# A fight of the first arena, its tutorial already done, progress kept in memory.
fight=(--prefs :memory: --scene SS_Level1 --level 0 --pref-str tutoComplete=true --size 1280x720)

echo "-- 1. a demo fight saves a screenshot"
SWIPEBRAWL_FRAME_STATS=1 xvfb-run -a -s "$screen" "$bin" "${fight[@]}" --autoplay --seconds 7 \
  --screenshot "$work/fight.png" --at 6
python3 - "$work/fight.png" <<'PY'
import struct, sys, zlib

path = sys.argv[1]
data = open(path, "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path}: not a PNG"
at, idat, head = 8, b"", None
while at < len(data):
    length, kind = struct.unpack(">I4s", data[at:at + 8])
    body = data[at + 8:at + 8 + length]
    stored = struct.unpack(">I", data[at + 8 + length:at + 12 + length])[0]
    assert zlib.crc32(kind + body) == stored, f"bad CRC in {kind}"
    if kind == b"IHDR": head = struct.unpack(">IIBBBBB", body)
    if kind == b"IDAT": idat += body
    at += 12 + length
width, height, depth, colour = head[:4]
assert (width, height) == (1280, 720), f"{path}: {width}x{height}, expected 1280x720"
assert depth == 8 and colour in (2, 6), f"{path}: unexpected pixel format"
bpp = 3 if colour == 2 else 4
raw, stride = zlib.decompress(idat), width * bpp
rows, previous = [], bytearray(stride)
for y in range(height):
    kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        left = line[i - bpp] if i >= bpp else 0
        up, corner = previous[i], previous[i - bpp] if i >= bpp else 0
        if kind == 1: line[i] = (line[i] + left) & 255
        elif kind == 2: line[i] = (line[i] + up) & 255
        elif kind == 3: line[i] = (line[i] + (left + up) // 2) & 255
        elif kind == 4:
            p = left + up - corner
            pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
            line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
    rows.append(bytes(line))
    previous = line
pixels = [row[i:i + 3] for row in rows[::4] for i in range(0, stride, bpp * 4)]
counts = {}
for p in pixels: counts[p] = counts.get(p, 0) + 1
top = max(counts.values()) / len(pixels)
lum = [0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2] for p in pixels]
mean = sum(lum) / len(lum)
spread = (sum((v - mean) ** 2 for v in lum) / len(lum)) ** 0.5
print(f"screenshot: {len(counts)} colours, commonest covers {top:.0%}, brightness {mean:.0f} +- {spread:.0f}")
assert mean > 8, "the screenshot is black"
assert len(counts) >= 64 and top < 0.8 and spread > 8, "the screenshot is one flat colour"
PY

echo "-- 2. a mouse drag and a click reach the fighter"
script="$work/watch.txt"
for tenth in $(seq 30 5 140); do printf '%d.%d state\n' $((tenth / 10)) $((tenth % 10)); done >"$script"
xvfb-run -a -s "$screen" bash -c '
  out="$1"; shift
  "$@" >"$out" &
  game=$!
  window=$(xdotool search --sync --onlyvisible --name "Swipe Brawl" | head -1)
  # Wait for the game clock, not the wall clock: a slow machine draws fewer
  # frames, and the fight only takes input after its first three seconds.
  for _ in $(seq 1200); do
    grep -qE "\"loopTime\":([5-9]|1[0-9])\." "$out" && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  # A quick drag to the right across the middle of the screen, then a tap on the left half.
  xdotool mousemove --window "$window" 560 360 mousedown 1
  for x in 600 640 680 720 760; do sleep 0.03; xdotool mousemove --window "$window" "$x" 355; done
  xdotool mouseup 1
  sleep 1.5
  xdotool mousemove --window "$window" 320 420 click 1
  wait "$game"
' smoke "$work/state.jsonl" "$bin" "${fight[@]}" --seconds 15 --script "$script"
python3 - "$work/state.jsonl" <<'PY'
import json, os, sys

snapshots = [json.loads(line) for line in open(sys.argv[1]) if line.startswith("{")]
assert snapshots, "the game printed no state"
reported, moves, early = False, set(), set()
for s in snapshots:
    kicks = []
    player = (s.get("fight") or {}).get("player") or {}
    if "selectedKick" in player: kicks.append(player["selectedKick"])
    for o in s.get("objects", []):
        kicks += [c["selectedKick"] for c in o.get("components", [])
                  if c.get("type") == "CharacterControl" and "selectedKick" in c]
    reported = reported or bool(kicks)
    made = {k for k in kicks if k not in ("empty", None)}
    # The input starts once the game clock passed five seconds, never before.
    (early if s.get("loopTime", 0) < 4.5 else moves).update(made)
print(f"{len(snapshots)} state snapshots; fighter moves seen: {sorted(moves) or 'none'}")
if not reported:
    message = "the fighter does not report its moves in the state yet; input check skipped"
    if os.environ.get("SWIPEBRAWL_SMOKE_STRICT") == "1": sys.exit("window smoke: " + message)
    print("window smoke: " + message)
    sys.exit(0)
assert not early, f"the fighter moved before any input: {sorted(early)}"
assert moves, "the drag and the click did not reach the fighter"
PY
echo "window smoke: passed"
