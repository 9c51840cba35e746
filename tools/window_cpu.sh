#!/usr/bin/env bash
# Measures the window's CPU time per frame for two builds side by side, as a
# player's machine without a graphics card would draw it: under one Xvfb
# with Mesa's software GL, each build plays a 10 s autoplay fight at
# 1280x720 in each arena, the two builds taking turns, three rounds. A
# frame's cost is the whole process's CPU time (all threads), less that of
# a two-frame run (start-up and exit), over the frames drawn; per arena the
# median of the rounds. Also prints what each frame draws.
# Usage: tools/window_cpu.sh BASE-BINARY NEW-BINARY [SECONDS]
set -euo pipefail
base="$(realpath "${1:?usage: tools/window_cpu.sh BASE-BINARY NEW-BINARY [SECONDS]}")"
new="$(realpath "${2:?usage: tools/window_cpu.sh BASE-BINARY NEW-BINARY [SECONDS]}")"
seconds="${3:-10}"
command -v xvfb-run >/dev/null || { echo "window_cpu: xvfb-run is missing (package xvfb)" >&2; exit 1; }
exec xvfb-run -a -s "-screen 0 1280x720x24" python3 - "$base" "$new" "$seconds" <<'PY'
import os, re, statistics, subprocess, sys
base, new, seconds = sys.argv[1], sys.argv[2], sys.argv[3]
env = dict(os.environ, SDL_AUDIODRIVER='dummy', LIBGL_ALWAYS_SOFTWARE='1', SWIPEBRAWL_FRAME_STATS='1')

def run(binary, args):
    p = subprocess.Popen([binary] + args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
    _, err = p.communicate()
    return err.decode(errors='replace'), p.returncode

def cpu_of(binary, args):
    before = os.times()
    text, code = run(binary, args)
    after = os.times()
    if code != 0: sys.exit('%s %s exited with %d: %s' % (binary, ' '.join(args), code, text.strip()[-200:]))
    return (after.children_user - before.children_user) + (after.children_system - before.children_system), text

arenas = [('SS_Level1', 0), ('SS_Level2', 5), ('SS_Level3', 10), ('SS_Level4', 15)]
cost = {(b, a): [] for b in (base, new) for a, _ in arenas}
drawn = {}
for rnd in range(3):
    for i, (arena, level) in enumerate(arenas):
        for b in ((base, new) if (rnd + i) % 2 == 0 else (new, base)):
            fight = ['--prefs', ':memory:', '--scene', arena, '--level', str(level), '--pref-str', 'tutoComplete=true',
                     '--size', '1280x720', '--seed', '1', '--autoplay']
            start, _ = cpu_of(b, fight + ['--frames', '2'])
            whole, text = cpu_of(b, fight + ['--seconds', seconds])
            fps, over = re.search(r'([\d.]+) frames/s', text), re.search(r'over (\d+) frames', text)
            if not fps or not over: sys.exit('no frame statistics from %s in %s' % (b, arena))
            # The statistics start one second after the first frame.
            frames = int(over.group(1)) + 1 + float(fps.group(1))
            cost[(b, arena)].append((whole - start) / (frames - 2))
            d = re.search(r'([\d.]+) draw calls and (\d+) triangles per frame', text)
            if d: drawn[(b, arena)] = (float(d.group(1)), int(d.group(2)))
ratios = []
for arena, _ in arenas:
    o, n = statistics.median(cost[(base, arena)]), statistics.median(cost[(new, arena)])
    ratios.append(n / o)
    line = '%s: %.1f ms base, %.1f ms new, %.2fx' % (arena, o * 1e3, n * 1e3, n / o)
    if (new, arena) in drawn: line += '; new draws %.0f calls, %d triangles a frame' % drawn[(new, arena)]
    print(line)
print('median over the arenas: %.2fx' % statistics.median(ratios))
PY
