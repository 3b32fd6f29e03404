#!/usr/bin/env python3
"""Draws each board of content/catalogue.xml with its recorded solution and the rough path:
board_preview.py PNGDIR OUTDIR (PNGDIR: pictures rendered at scale 1 by preview.py)."""
import sys, os, json, math, subprocess, struct
import xml.etree.ElementTree as ET
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import boards as B
png, outd = sys.argv[1], sys.argv[2]
os.makedirs(outd, exist_ok=True)
TEX = {"Drabina_1": "Drabina_2", "Slonce": "slonce"}
def size(name):
    with open(os.path.join(png, name + ".png"), "rb") as fh:
        return struct.unpack(">II", fh.read(24)[16:24])
root = ET.parse(os.path.join(os.path.dirname(__file__), "..", "content", "catalogue.xml")).getroot()
all_sets = [B.SET0, B.SET1, B.SET2]
for st in root.findall("set"):
    for pl in st.findall("plansza"):
        si, bi = int(st.get("nrSetu")), int(pl.get("nrPlanszy"))
        W, H = int(pl.get("szer")), int(pl.get("wys"))
        parts = []
        for gr in pl.findall("g"):
            w, h = size(gr.get("nazwa"))
            parts.append('<image x="%s" y="%s" width="%d" height="%d" href="%s.png" transform="rotate(%s %s %s)"/>' % (
                gr.get("x"), gr.get("y"), w, h, gr.get("nazwa"), gr.get("r"), gr.get("x"), gr.get("y")))
        def put(tex, x, y, deg, s):
            w, h = size(tex)
            parts.append('<g transform="translate(%s,%s) rotate(%s) scale(%s)"><image x="%s" y="%s" width="%d" height="%d" href="%s.png"/></g>' % (
                x, y, deg, s, -w / 2, -h / 2, w, h, tex))
        for p in pl.findall("p"):
            kind = p.get("k").split("::")[1]
            tex = {"Pilka": "Pilka"}.get(kind) or TEX.get(kind) or (kind[0].lower() + kind[1:] if kind.startswith(("Chmura", "Rura")) else kind)
            put(tex, p.get("x"), p.get("y"), p.get("r"), p.get("s"))
        sol = json.load(open(os.path.join(os.path.dirname(__file__), "..", "content", "solutions", "set%d_board%02d.json" % (si, bi + 1))))
        for fc in sol["forces"]:
            put("sila_sprezyna_0000" if fc["class"] == "Sprezyna" else "pochylnia", fc["x"], fc["y"], math.degrees(fc["rot"]), 1)
        for pk in pl.findall("pIkonki"):
            put(pk.get("grafika"), pk.get("x"), pk.get("y"), 0, 1)
        b = all_sets[si][bi]
        won, got, path, hits = B.sim_board(b, [(f["class"], f["x"], f["y"], f["rot"]) for f in sol["forces"]], trace=True)
        pts = " ".join("%.1f,%.1f" % q for q in path[::2])
        parts.append('<polyline points="%s" fill="none" stroke="#ff00aa" stroke-width="1.5" stroke-dasharray="4 3"/>' % pts)
        svg = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s</svg>' % (W, H, "".join(parts))
        name = "set%d_board%02d" % (si, bi + 1)
        open(os.path.join(png, "_b_" + name + ".svg"), "w").write(svg)
        subprocess.run(["rsvg-convert", "-z", "0.6", "-o", os.path.join(outd, name + ".png"), os.path.join(png, "_b_" + name + ".svg")], check=True)
        print(name, "won" if won is not None else "NOT WON")
