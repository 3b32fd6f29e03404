#!/usr/bin/env python3
"""Renders every content/art source (each frame of a sequence) to PNG and composes contact sheets."""
import os, re, sys, math, subprocess, glob, base64

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "art")
if len(sys.argv) > 1 and sys.argv[1].startswith("-"):
    sys.exit("usage: preview.py [OUT_DIR [SCALE]]")
OUT = sys.argv[1] if len(sys.argv) > 1 else "/tmp/artpreview"
SCALE = float(sys.argv[2]) if len(sys.argv) > 2 else 1.0
os.makedirs(OUT, exist_ok=True)
env = {"sin": math.sin, "cos": math.cos, "abs": abs, "min": min, "max": max, "pi": math.pi}


def frames(txt):
    m = re.search(r'<svg[^>]*data-frames="(\d+)"', txt)
    n = int(m.group(1)) if m else 0
    if not n:
        return [(None, txt)]
    out = []
    for i in range(n):
        e = dict(env, f=i, n=n, t=(i / (n - 1) if n > 1 else 0))
        out.append(("%04d" % i, re.sub(r"\{\{(.*?)\}\}", lambda mm: repr(float(eval(mm.group(1), {"__builtins__": {}}, e))), txt)))
    return out


items = []
for p in sorted(glob.glob(os.path.join(ROOT, "**", "*.svg"), recursive=True)):
    stem = os.path.splitext(os.path.basename(p))[0]
    txt = open(p).read()
    if "{{" in txt and "data-frames" not in txt:
        print("expression without data-frames:", p)
    for idx, t in frames(txt):
        name = stem + (idx or "")
        src = os.path.join(OUT, name + ".svg")
        open(src, "w").write(t)
        png = os.path.join(OUT, name + ".png")
        r = subprocess.run(["rsvg-convert", "-z", str(SCALE), "-o", png, src], capture_output=True, text=True)
        if r.returncode or r.stderr:
            print("FAIL", name, r.stderr)
        w, h = [float(x) for x in re.search(r'width="([\d.]+)" height="([\d.]+)"', t).groups()]
        items.append((name, png, w, h))
print(len(items), "pictures")
