#!/usr/bin/env python3
"""Rewrites content/art/README.md: every texture name, grouped by the screen that shows it."""
import os, re, glob
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "art")
GROUPS = [("ball", "Ball"), ("boxes", "Boxes and the pallet"), ("balloons", "Balloons"), ("ropes", "Ropes, chains, cables and the crack"), ("kinds", "Explosives, beams, hook, hinges, moving clouds, chimney, magnet, fan"), ("board", "Play screen and board pictures"), ("results", "Results overlay"),
          ("scenery", "Static scenery and hook pictures"), ("forces", "Forces and the rotation ring"),
          ("panels", "In-game panels, force shop and energy battery"), ("pickups", "Pick-ups"),
          ("tutorial", "First-board tutorial and wide-board hint"), ("intro", "Intro balloon"),
          ("menu", "Menus: welcome, bubbles, settings, set and board choice"), ("gallery", "Obstacle gallery"),
          ("news", "News window"), ("adverts", "Local advert screen")]
out = ["# Art sources", "",
       "One SVG per texture; the file stem is the texture name. A source with `data-frames=\"N\"` is a frame",
       "sequence: textures STEM0000 .. STEM(N-1), listed here as the prefix the game asks for.",
       "The sources are written by `scripts/draw_art.py` (edit the script, then run it);",
       "`scripts/preview.py` and `scripts/sheet.py` render them for a look.", ""]
for folder, title in GROUPS:
    out.append("## " + title)
    for p in sorted(glob.glob(os.path.join(ROOT, folder, "*.svg")), key=lambda s: s.lower()):
        stem = os.path.splitext(os.path.basename(p))[0]
        m = re.search(r'data-frames="(\d+)"', open(p).read())
        out.append(stem + (" (%s frames)" % m.group(1) if m else ""))
    out.append("")
open(os.path.join(ROOT, "README.md"), "w").write("\n".join(out))
