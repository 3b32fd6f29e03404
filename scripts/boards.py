#!/usr/bin/env python3
"""Lays out the boards, guesses each solution with boardsim and writes content/catalogue.xml,
content/planszeDodatki.xml and content/solutions/*.json.  Run: python3 scripts/boards.py"""
import json, math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import boardsim as sim

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
DROP_FRAME = 130          # the intro balloon lets the robot go about 2.2 s after Start
DROP = (258.0, 296.0, 0.0, 220.0)


def funnel(vx, vy, deg=25):
    """Two long pipes leaning into a V whose bottom (top surfaces) is at (vx, vy); returns statics and the hole."""
    th = math.radians(deg)
    c, s = math.cos(th), math.sin(th)
    # left pipe turned +deg: its top-right corner (60.5, -12) lands at (vx - 2, vy)
    lx = vx - 2 - (60.5 * c + 12 * s)
    ly = vy - (60.5 * s - 12 * c)
    # right pipe turned -deg: its top-left corner (-57.5, -12) lands at (vx + 2, vy)
    c2, s2 = math.cos(-th), math.sin(-th)
    rx = vx + 2 - (-57.5 * c2 + 12 * s2)
    ry = vy - (-57.5 * s2 - 12 * c2)
    return [("Rura_dlugi", lx, ly, deg, 1.0), ("Rura_dlugi", rx, ry, -deg, 1.0)], (vx, vy - 13, 1.0)


def board(**kw):
    b = dict(szer=800, wys=480, statics=[], pickups=[], offer=["Sprezyna"], budget=2, newForce=False, newElement=False,
             pics=None, intro=False, extra_coins=0)
    b.update(kw)
    if "funnel" in b:
        st, hole = funnel(*b["funnel"])
        b["statics"] = b["statics"] + st
        b["hole"] = hole
    return b


def sim_board(b, forces, frames=1800, trace=False):
    sb = {"ball": b["ball"], "hole": b["hole"], "wys": b["wys"], "pickups": [(x, y) for (_, x, y) in (b["pickups"] if not isinstance(b["pickups"], str) else [])],
          "statics": [(k, x, y, math.radians(r), s) for (k, x, y, r, s) in b["statics"]]}
    drop = (DROP_FRAME,) + DROP if b["intro"] else None
    won, got, path = sim.simulate(sb, forces, drop=drop, frames=frames, trace=trace)
    return won, got, path, sb["_hits"]


def best_run(ok):
    """Middle of the longest run of True."""
    best, cur, start = (0, None), 0, None
    for i, v in enumerate(ok):
        if v:
            if cur == 0:
                start = i
            cur += 1
            if cur > best[0]:
                best = (cur, start)
        else:
            cur = 0
    if best[1] is None:
        return None, 0
    return best[1] + best[0] // 2, best[0]


def tune(b, forces):
    """forces: list of [kind, x, y, rot or None]; unknown rotations are found one after another:
    a spring's rotation so that the ball next touches the following spring, the last one so that it wins."""
    forces = [list(x) for x in forces]
    grid = [i * 0.01 for i in range(-130, 131)]
    margins = []
    for i, fc in enumerate(forces):
        if fc[3] is not None:
            continue
        ok = []
        lo, hi = b.get("rot_range", {}).get(i, (-9, 9))
        for r in grid:
            if not lo <= r <= hi:
                ok.append(False)
                continue
            trial = [list(x) for x in forces]
            trial[i][3] = r
            for j in range(i + 1, len(trial)):
                if trial[j][3] is None:
                    trial[j][3] = 0.0
            won, got, path, hits = sim_board(b, [tuple(x) for x in trial])
            later = [j for j in range(i + 1, len(forces)) if forces[j][0] == "Sprezyna"]
            if later:
                ok.append(i in hits and later[0] in hits and hits.index(later[0]) == hits.index(i) + 1)
            else:
                ok.append(won is not None)
        k, width = best_run(ok)
        if k is None:
            raise SystemExit("no rotation found for force %d of %s" % (i, b["name"]))
        fc[3] = grid[k]
        margins.append(width * 0.01)
    return [tuple(x) for x in forces], margins


def backgrounds(b):
    out = []
    w, h = b["szer"], b["wys"]
    tlo_w = 800 + max(0, w - 800) / 1.5
    # windows reach up to 1120 units wide (21:9), so the sky goes past the board
    x = 0
    while x < tlo_w + 320:
        out.append(("tlo_niebo", x, 0, 0, 1, "tlo"))
        x += 800
    # hills tile seamlessly; one tile either side fills a centred board's margins
    mid_w = 800 + max(0, w - 800) / 2.0
    x = -800
    while x < mid_w + 20:
        out.append(("wzgorza", x, h - 190, 0, 1, "mid"))
        x += 800
    out += b["pics"] or []
    hx, hy, hs = b["hole"]
    out.append(("dolek", hx - 40 * hs, hy - 40 * hs, 0, hs, "front"))
    return out


def xml_board(set_no, i, b):
    n = lambda v: ("%.1f" % v).rstrip("0").rstrip(".") if isinstance(v, float) else str(v)
    a = 'nrSetu="%d" nrPlanszy="%d" dostepna="%s" newForce="%s" newElement="%s" score="0" wynikMax="%d" wys="%d" szer="%d"' % (
        set_no, i, "true" if i == 0 and set_no < 2 else "false", str(b["newForce"]).lower(), str(b["newElement"]).lower(),
        b["wynikMax"], b["wys"], b["szer"])
    lines = ['    <plansza %s>' % a]
    bx, by = b["ball"]
    lines.append('      <p k="dynamiczne::Pilka" x="%s" y="%s" r="0" s="1" id="0" w="0"/>' % (n(bx), n(by)))
    for j, (k, x, y, r, s) in enumerate(b["statics"]):
        lines.append('      <p k="statyczne::%s" x="%s" y="%s" r="%s" s="%s" id="%d" w="%d"/>' % (k, n(x), n(y), n(float(r)), n(float(s)), j + 1, j))
    for pic in backgrounds(b):
        name, x, y, r, s, layer = pic[:6]
        kind = pic[6] if len(pic) > 6 else "PrzeciagalnyImage"
        lines.append('      <g nazwa="%s" k="%s" x="%s" y="%s" r="%s" s="%s" w="0" layer="%s"/>' % (
            name, kind, n(float(x)), n(float(y)), n(float(r)), n(float(s)), layer))
    lines.append('      <pilka x="%s" y="%s"/>' % (n(bx), n(by)))
    hx, hy, hs = b["hole"]
    lines.append('      <dolek x="%s" y="%s" s="%s" r="0"/>' % (n(hx), n(hy), n(float(hs))))
    for k in b["offer"]:
        lines.append('      <dostepnaSila k="%s"/>' % k)
    lines.append('      <dostepnaSilaIle ile="%d"/>' % b["budget"])
    for (k, x, y) in b["pickups"]:
        lines.append('      <pIkonki k="%s" grafika="%s" x="%s" y="%s"/>' % (k, "serce_czerwone" if k == "Serce" else "bateria", n(x), n(y)))
    lines.append("    </plansza>")
    return lines


PRICE = {"Sprezyna": 2, "Pochylnia": 1}


def deco(w, h, kites=(), arrows=()):
    """The tree and the bush; kites (x, y, scale) in the hills' layer, their string tied below the
    board; hint arrows (kind, x, y, degrees), top-left corner at (x, y), over the front layer."""
    out = [("drzewo", 20, h - 150, 0, 1, "front"), ("krzak", w - 120, h - 46, 0, 1, "front")]
    out += [("Latawiec", x, y, 0, s, "mid", "Latawiec") for (x, y, s) in kites]
    out += [(k, x, y, deg, 1, "front", k) for (k, x, y, deg) in arrows]
    return out


SET0 = [
    # 1: the tutorial; the balloon drops the robot at x 258, the spring goes on the marked spot.
    # Until the drop the hidden ball falls from high enough never to reach the board.
    board(name="first", ball=(258, -1500), intro=True, funnel=(680, 452), forces=[("Sprezyna", 282, 400, None)],
          pickups="path:420,560", pics=deco(800, 480)),
    # 2: one spring, a straight throw
    board(name="throw", ball=(140, 110), funnel=(620, 440), forces=[("Sprezyna", 140, 330, None)],
          statics=[("Chmura_6", 380, 90, 0, 1)], pics=deco(800, 480, kites=[(620, 80, 0.9)], arrows=[("Strzalka_1", 120, 408, 0)])),
    # 3: the ramp
    board(name="ramp", ball=(120, 60), funnel=(275, 452), offer=["Pochylnia"], budget=1, newForce=True,
          forces=[("Pochylnia", 130, 200, None)], statics=[("Chmura_5", 640, 120, 0, 1)], pics=deco(800, 480, kites=[(440, 80, 1.0)])),
    # 4: over a cloud
    board(name="cloud", ball=(110, 90), funnel=(660, 452), forces=[("Sprezyna", 110, 380, None)], newElement=True,
          statics=[("Chmura_8", 390, 360, 0, 1)], pickups="path:0.4", pics=deco(800, 480, kites=[(620, 80, 0.9)])),
    # 5: a home up high
    board(name="high", ball=(150, 60), funnel=(600, 250), forces=[("Sprezyna", 150, 380, None)],
          statics=[("Chmura_12", 600, 340, 0, 1), ("Zaczep_czerwony", 380, 300, 0, 1)], pics=deco(800, 480, kites=[(640, 70, 0.8)])),
    # 6: the robot rolls off a pipe first
    board(name="roll", ball=(90, 118), funnel=(650, 452), forces=[("Sprezyna", 305, 410, None)],
          statics=[("Rura_dlugi", 140, 150, 8, 1), ("Chmura_6", 450, 400, 0, 1)], pickups="path:0.5", pics=deco(800, 480, kites=[(320, 90, 0.9)])),
    # 7: two springs, the home too far for one
    board(name="double", ball=(100, 60), funnel=(680, 170), offer=["Sprezyna"], budget=4,
          forces=[("Sprezyna", 100, 430, None), ("Sprezyna", 420, 430, None)],
          statics=[("Chmura_13", 680, 270, 0, 1)], pics=deco(800, 480, kites=[(270, 100, 0.9)])),
    # 8: spring or ramp, over the sun
    board(name="sun", ball=(110, 70), funnel=(680, 452), offer=["Sprezyna", "Pochylnia"], budget=3, newElement=True,
          forces=[("Sprezyna", 110, 410, None)], statics=[("Slonce", 400, 330, 0, 0.8)], pickups="path:0.45", pics=deco(800, 480, kites=[(620, 80, 1.0)])),
    # 9: over the ladder
    board(name="ladder", ball=(120, 80), funnel=(670, 452), forces=[("Sprezyna", 120, 420, None)], newElement=True,
          statics=[("Drabina_1", 400, 320, 0, 1)], pickups="path:0.2,0.6", pics=deco(800, 480, kites=[(620, 80, 0.9)])),
    # 10: through a window between a wall and a roof
    board(name="window", ball=(90, 60), funnel=(670, 452), offer=["Sprezyna", "Pochylnia"], budget=3, rot_range={0: (0.5, 1.3)},
          forces=[("Sprezyna", 90, 300, None)],
          statics=[("Rura_dlugi", 400, 390, 90, 1), ("Rura_dlugi", 400, 270, 90, 0.6), ("Rura_dlugi", 330, 120, 0, 1),
                   ("Rura_dlugi", 450, 120, 0, 1)], pics=deco(800, 480, kites=[(620, 80, 1.0)])),
    # 11: roll, then two springs
    board(name="chain", ball=(70, 100), funnel=(680, 200), offer=["Sprezyna", "Pochylnia"], budget=5,
          forces=[("Sprezyna", 298, 420, None), ("Sprezyna", 500, 420, None)],
          statics=[("Rura_dlugi", 110, 130, 10, 1), ("Chmura_9", 350, 110, 0, 1), ("Chmura_12", 680, 300, 0, 1)],
          pickups="path:0.3", pics=deco(800, 480, kites=[(460, 70, 0.8)])),
    # 12: a wide board, drag to see the home
    board(name="wide", szer=1400, ball=(100, 60), funnel=(1250, 452), budget=4,
          forces=[("Sprezyna", 100, 420, None), ("Sprezyna", 700, 430, None)],
          statics=[("Chmura_11", 400, 390, 0, 1), ("Chmura_10", 980, 400, 0, 1), ("Zaczep_czerwony", 700, 470, 0, 1)],
          pickups="path:0.35,0.7", pics=deco(1400, 480, kites=[(700, 70, 1.0)], arrows=[("Strzalka_1", 1270, 382, 180)])),
]

SET1 = [
    board(name="s1a", ball=(700, 60), funnel=(140, 452), forces=[("Sprezyna", 700, 400, None)],
          statics=[("Chmura_7", 420, 330, 0, 1)], pics=deco(800, 480, kites=[(150, 100, 0.9)], arrows=[("Strzalka_1", 160, 382, 180)])),
    board(name="s1b", ball=(130, 60), funnel=(420, 230), budget=4, forces=[("Sprezyna", 130, 430, None)],
          statics=[("Rura_katDlugi", 300, 360, 0, 1), ("Rura_katDlugi_2", 540, 360, 0, 1), ("Chmura_5", 650, 120, 0, 1)], pics=deco(800, 480, kites=[(550, 70, 0.9)])),
    board(name="s1c", ball=(80, 80), funnel=(680, 300), budget=4,
          forces=[("Sprezyna", 80, 440, None), ("Sprezyna", 400, 300, None)],
          statics=[("Chmura_4", 250, 200, 0, 1), ("Rura_katKrotki", 560, 420, 0, 1), ("Zaczep_zolty", 680, 380, 0, 1)],
          pics=deco(800, 480, kites=[(240, 90, 0.9)])),
    board(name="s1d", ball=(720, 80), funnel=(100, 240), budget=4, offer=["Sprezyna", "Pochylnia"],
          forces=[("Sprezyna", 720, 440, None), ("Sprezyna", 380, 440, None)],
          statics=[("Chmura_10", 550, 250, 0, 1), ("Zaczep_czerwony_maly", 100, 320, 0, 1), ("Rura_katKrotki_L", 250, 140, 0, 1),
                   ("Rura_katKrotki_P", 450, 140, 0, 1)], pics=deco(800, 480, kites=[(560, 70, 0.9)], arrows=[("Strzalka_1", 120, 172, 180)])),
]

SET2 = [
    board(name="s2a", ball=(120, 60), funnel=(660, 452), forces=[("Sprezyna", 120, 420, None)],
          statics=[("Chmura_1", 400, 300, 0, 1), ("Zaczep_czerwony", 400, 200, 0, 1)], pics=deco(800, 480, kites=[(620, 80, 1.0)])),
    board(name="s2b", ball=(680, 60), funnel=(120, 452), forces=[("Sprezyna", 680, 420, None)],
          statics=[("Slonce", 400, 260, 0, 1)], pics=deco(800, 480, kites=[(150, 100, 0.9)], arrows=[("Strzalka_1", 140, 382, 180)])),
]


def place_pickups(b, path):
    opis = b["pickups"]
    if not isinstance(opis, str):
        return
    b["pickups"] = []
    parts = opis[5:].split(",")
    kinds = ["Serce", "Bateria"]
    for i, p in enumerate(parts):
        v = float(p)
        if v < 1:
            pt = path[int(len(path) * v)]
        else:
            pt = min(path, key=lambda q: abs(q[0] - v) + (0 if q[1] < b["hole"][1] - 60 else 1e9))
        b["pickups"].append((kinds[i % 2], round(pt[0], 1), round(pt[1], 1)))


CACHE = "/tmp/gizmaro_board_cache.json"


def solve(b):
    key = repr((b["name"], b["ball"], b["forces"], b["statics"], b["hole"], b["intro"], b.get("rot_range")))
    cache = json.load(open(CACHE)) if os.path.exists(CACHE) else {}
    if key in cache:
        forces, margins = [tuple(x) for x in cache[key][0]], cache[key][1]
    else:
        forces, margins = tune(b, b["forces"])
        cache[key] = [forces, margins]
        json.dump(cache, open(CACHE, "w"))
    won, got, path, hits = sim_board(b, forces, trace=True)
    place_pickups(b, path)
    won, got, path, hits = sim_board(b, forces, trace=True)
    none_won = sim_board(b, [])[0]
    if won is None or none_won is not None:
        raise SystemExit("%s: won %s, won without forces %s" % (b["name"], won, none_won))
    cost = sum(PRICE[f[0]] for f in forces)
    pts = sum(500 if k == "Serce" else 2000 for (k, _, _) in b["pickups"])
    b["wynikMax"] = pts + 500 + 1000 * (b["budget"] - cost)
    return forces, won, margins, got


def main():
    out = ['<?xml version="1.0" encoding="UTF-8"?>', "<katalog>"]
    sets = [(SET0, "karta_set_1", True), (SET1, "karta_set_2", True), (SET2, "karta_set_3", False)]
    os.makedirs(os.path.join(CONTENT, "solutions"), exist_ok=True)
    for si, (boards, card, open_) in enumerate(sets):
        out.append('  <set nrSetu="%d" bitmapaSetu="%s" dostepny="%s">' % (si, card, "true" if open_ else "false"))
        for i, b in enumerate(boards):
            forces, won, margins, got = solve(b)
            print("set %d board %2d %-7s won at frame %4d, rotations %s (window %s rad), pick-ups %d/%d" % (
                si, i + 1, b["name"], won, [round(f[3], 3) for f in forces], [round(m, 3) for m in margins], len(got), len(b["pickups"])))
            out += xml_board(si, i, b)
            sol = {"set": si, "board": i + 1,
                   "forces": [{"class": k, "x": x, "y": y, "rot": round(r, 3)} for (k, x, y, r) in forces],
                   "start_frame": 60, "kicks": [], "max_frames": 1800}
            with open(os.path.join(CONTENT, "solutions", "set%d_board%02d.json" % (si, i + 1)), "w") as fh:
                json.dump(sol, fh, indent=1)
                fh.write("\n")
        out.append("  </set>")
    out.append("</katalog>")
    with open(os.path.join(CONTENT, "catalogue.xml"), "w") as fh:
        fh.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
