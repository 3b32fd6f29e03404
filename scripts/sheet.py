#!/usr/bin/env python3
"""Contact sheet: sheet.py DIR OUT.png [prefix-regex] [zoom] - lays the PNGs of DIR out on a sky backdrop."""
import os, re, sys, subprocess, struct
d, out = sys.argv[1], sys.argv[2]
pat = re.compile(sys.argv[3] if len(sys.argv) > 3 else ".")
zoom = float(sys.argv[4]) if len(sys.argv) > 4 else 1.0
files = sorted(x for x in os.listdir(d) if x.endswith(".png") and pat.search(x) and not x.startswith("_sheet"))
def size(p):
    with open(p, "rb") as fh:
        h = fh.read(24)
    return struct.unpack(">II", h[16:24])
W = 1600; x = y = 10; rowh = 0; parts = []
for fn in files:
    w, h = size(os.path.join(d, fn)); w *= zoom; h *= zoom
    if x + w > W - 10:
        x = 10; y += rowh + 22; rowh = 0
    parts.append('<rect x="%d" y="%d" width="%d" height="%d" fill="none" stroke="#ff00ff" stroke-width="0.5" stroke-dasharray="3 3"/>' % (x, y, w, h))
    parts.append('<image x="%d" y="%d" width="%d" height="%d" href="%s"/>' % (x, y, w, h, fn))
    parts.append('<text x="%d" y="%d" font-size="10" font-family="sans-serif">%s</text>' % (x, y + h + 12, fn[:-4][:40]))
    x += max(w, 60) + 12; rowh = max(rowh, h)
H = y + rowh + 30
s = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><rect width="100%%" height="100%%" fill="#8fc9e8"/>%s</svg>' % (W, H, "".join(parts))
open(os.path.join(d, "_sheet.svg"), "w").write(s)
subprocess.run(["rsvg-convert", "-o", out, os.path.join(d, "_sheet.svg")], check=True)
print(out, W, H)
