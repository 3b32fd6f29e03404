#!/usr/bin/env python3
"""Writes the game's SVG sources under content/art.  Run: python3 scripts/draw_art.py"""
import math, sys, os
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import *

E = lambda e: "{{%s}}" % e

# palette
ORANGE = ("#ffc36b", "#ff8a1f", "#d4540b")
TEAL = ("#8ff5ee", "#1fc4c0", "#0f7f86")
WOOD = ("#f0b56a", "#c98541", "#8a5423")
STEEL = ("#f2f5f8", "#aab4bf", "#66717e")
SKY = ("#4fb3f2", "#9fdcff", "#e4f6ff")
YEL = ("#fff09a", "#ffd21f", "#d99b00")
RED = ("#ff8a7a", "#ec3b2e", "#a61e1a")
GREEN = ("#b8f06a", "#5cc230", "#2f7d1c")
BLUE = ("#9fd3ff", "#2f8ee8", "#1b55a6")
CREAM = "#fff8ea"


def shade(id, c3, vertical=True):
    return lin(id, [(0, c3[0]), (0.45, c3[1]), (1, c3[2])], 0, 0, 0 if not vertical else 0, 1) if vertical else \
        lin(id, [(0, c3[0]), (0.45, c3[1]), (1, c3[2])], 0, 0, 1, 0)


def ball3(id, c3):
    return rad(id, [(0, c3[0]), (0.55, c3[1]), (1, c3[2])], 0.4, 0.35, 0.7, 0.32, 0.28)


# ---------------------------------------------------------------- the hero
def robot(pfx, blink="1", look=0.0):
    """The round robot in a 21 x 21 frame (body circle r 9.5, 2 px outline). blink: vertical eye scale."""
    d = ball3(pfx + "b", ORANGE) + lin(pfx + "v", [(0, "#bff9f5"), (0.5, TEAL[1]), (1, TEAL[2])])
    b = circle(10.5, 10.5, 9.5, fill="url(#%sb)" % pfx, stroke=INK, sw=2)
    b += path("M4.2,15.2 Q10.5,20.6 16.8,15.2", stroke="#b8460a", sw=1.1, op=0.7)
    b += rect(4, 5.6, 13, 7.4, 3.7, fill="url(#%sv)" % pfx, stroke=INK, sw=1.2)
    for ex in (8, 13):
        b += g(ellipse(0, 0, 2.1, 2.3, fill="#ffffff") + circle(0.45 + look, 0.2, 1.15, fill=INK),
               tr="translate(%s,9.3) scale(1,%s)" % (f(ex), blink))
    b += path("M8.3,15.4 Q10.5,17.1 12.7,15.4", stroke=INK, sw=1.1)
    b += ellipse(7, 4.6, 2.4, 1.2, fill="#ffffff", op=0.75, extra=' transform="rotate(-25 7 4.6)"')
    b += circle(15.6, 15.2, 1.0, fill="#ffd9a8", op=0.9)
    return d, b


def art_ball():
    d, b = robot("p")
    svg("ball/Pilka.svg", 21, 21, b, d)
    # speed streaks: tapered trails, brightest at the ball end (right)
    for name, w, h, op in (("blur1_", 70, 16, 0.85), ("blur2_", 52, 8, 0.7), ("blur3_", 52, 8, 0.7)):
        gid = "s"
        dd = lin(gid, [(0, "#ffffff", 0), (0.6, "#dff8ff", 0.5), (1, "#ffffff", 0.95)], 0, 0, 1, 0)
        hh = h / 2.0
        body = path("M0,%s Q%s,%s %s,%s L%s,%s Q%s,%s 0,%s Z" % (f(hh), f(w * 0.5), f(hh - hh * 0.55), f(w), f(0.5),
                    f(w), f(h - 0.5), f(w * 0.5), f(hh + hh * 0.55), f(hh)), fill="url(#s)")
        body += g(line(w * 0.25, hh, w - 2, hh, stroke="#ffffff", sw=max(1.2, h * 0.12)),
                  tr="translate(%s,0)" % E("4*sin(f*pi/2)"), op=E("0.55+0.3*cos(f*pi/2)"))
        svg("ball/%s.svg" % name, w, h, g(body, op=op), dd, frames=4)


# ---------------------------------------------------------------- buttons
def round_btn(path_, size, icon, c3=TEAL, pfx="b"):
    s = size
    d = lin(pfx + "f", [(0, c3[0]), (0.5, c3[1]), (1, c3[2])])
    b = circle(s / 2, s / 2 + 1.5, s / 2 - 2, fill=INK, op=0.35)
    b += circle(s / 2, s / 2, s / 2 - 2.5, fill="url(#%sf)" % pfx, stroke=INK, sw=2.5)
    b += ellipse(s / 2, s * 0.3, s * 0.3, s * 0.13, fill="#ffffff", op=0.35)
    b += icon
    svg(path_, s, s, b, d)


def ic_play(cx, cy, r):
    return poly([(cx - r * 0.5, cy - r * 0.75), (cx + r * 0.8, cy), (cx - r * 0.5, cy + r * 0.75)], fill="#ffffff", stroke=INK, sw=2.5)


def ic_pause(cx, cy, r):
    return rect(cx - r * 0.62, cy - r * 0.7, r * 0.42, r * 1.4, 2, fill="#ffffff", stroke=INK, sw=2.5) + \
        rect(cx + r * 0.2, cy - r * 0.7, r * 0.42, r * 1.4, 2, fill="#ffffff", stroke=INK, sw=2.5)


def ic_replay(cx, cy, r):
    a0, a1 = math.radians(-60), math.radians(230)
    x0, y0 = cx + r * 0.65 * math.cos(a0), cy + r * 0.65 * math.sin(a0)
    x1, y1 = cx + r * 0.65 * math.cos(a1), cy + r * 0.65 * math.sin(a1)
    arc = "M%s,%s A%s,%s 0 1 0 %s,%s" % (f(x1), f(y1), f(r * 0.65), f(r * 0.65), f(x0), f(y0))
    out = path(arc, stroke=INK, sw=r * 0.34 + 2.5) + path(arc, stroke="#ffffff", sw=r * 0.34)
    dx, dy = math.sin(a0), -math.cos(a0)
    px, py = -dy, dx
    k = r * 0.36
    out += poly([(x0 + dx * k * 1.1, y0 + dy * k * 1.1), (x0 + px * k, y0 + py * k), (x0 - px * k, y0 - py * k)], fill="#ffffff", stroke=INK, sw=2.2)
    return out


def ic_arrow(cx, cy, r, left=False):
    pts = [(-0.75, -0.22), (0.05, -0.22), (0.05, -0.62), (0.8, 0), (0.05, 0.62), (0.05, 0.22), (-0.75, 0.22)]
    if left:
        pts = [(-x, y) for x, y in pts]
    return poly([(cx + x * r, cy + y * r) for x, y in pts], fill="#ffffff", stroke=INK, sw=2.5)


def ic_grid(cx, cy, r):
    out = ""
    q = r * 0.42
    for i in (-1, 1):
        for j in (-1, 1):
            out += rect(cx + i * q * 0.62 - q / 2, cy + j * q * 0.62 - q / 2, q, q, 2, fill="#ffffff", stroke=INK, sw=2)
    return out


def ic_gear(cx, cy, r):
    out = ""
    pts = []
    for i in range(32):
        a = i * math.pi * 2 / 32
        rr = r * (0.78 if (i // 2) % 2 == 0 else 0.58)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    out += poly(pts, fill="#ffffff", stroke=INK, sw=2.2)
    out += circle(cx, cy, r * 0.25, fill=TEAL[1], stroke=INK, sw=2)
    return out


def art_buttons():
    round_btn("board/Play_btn.svg", 64, ic_play(33, 32, 18), GREEN)
    round_btn("board/Replay_btn.svg", 64, ic_replay(32, 33, 19), ORANGE)
    round_btn("board/Pause_btn.svg", 64, ic_pause(32, 32, 17), TEAL)
    # small enough to clear the first card of the set choice, notch margins on or off
    round_btn("menu/Back_btn.svg", 45, ic_arrow(22.5, 22.5, 13.5, left=True), TEAL)
    round_btn("results/Plansze_koniec_btn.svg", 96, ic_grid(48, 48, 30), TEAL)
    round_btn("results/Replay_koniec_btn.svg", 96, ic_replay(48, 49, 29), ORANGE)
    round_btn("results/Next_koniec_btn.svg", 96, ic_play(50, 48, 27), GREEN)
    round_btn("panels/Plansze_btn.svg", 80, ic_grid(40, 40, 25), TEAL)
    round_btn("panels/Settings_btn.svg", 80, ic_gear(40, 40, 26), BLUE)
    # results star and the level-button star
    for name, s in (("results/gwiazdka_punktyKoniec", 52), ("menu/gwiazdka_wyborPlanszy", 34)):
        d = rad("st", [(0, "#fff7b0"), (0.5, YEL[1]), (1, "#e08a00")], 0.45, 0.4, 0.6)
        c = s / 2.0
        b = path(rounded_star(c, c + 1, c - 2, (c - 2) * 0.48), fill="url(#st)", stroke=INK, sw=2.2 if s > 40 else 1.8)
        b += path(rounded_star(c - s * 0.04, c - s * 0.04, c * 0.45, c * 0.2), fill="#ffffff", op=0.45)
        svg(name + ".svg", s, s, b, d)


# ---------------------------------------------------------------- the goal
def art_goal():
    # the robot's home: a glowing ring whose inner edge is the win radius (35 at scale 1)
    d = rad("gl", [(0, "#ffffff", 0.95), (0.45, "#c9fff7", 0.7), (0.8, "#3fe0d0", 0.35), (1, "#3fe0d0", 0)])
    d += lin("rg", [(0, "#fff3a0"), (0.5, YEL[1]), (1, "#e09000")])
    b = circle(40, 40, 39, fill="url(#gl)")
    b += circle(40, 40, 34, stroke=INK, sw=7) + circle(40, 40, 34, stroke="url(#rg)", sw=4)
    for i in range(8):
        a = i * math.pi / 4
        b += circle(40 + 34 * math.cos(a), 40 + 34 * math.sin(a), 2.3, fill="#ffffff", stroke=INK, sw=1.2)
    # a little house, the robot's home
    b += poly([(40, 22), (55, 36), (51, 36), (51, 52), (29, 52), (29, 36), (25, 36)], fill=CREAM, stroke=INK, sw=2)
    b += poly([(40, 19), (58, 37), (53, 37), (40, 25), (27, 37), (22, 37)], fill=RED[1], stroke=INK, sw=2)
    b += rect(36, 42, 8, 10, 2, fill=TEAL[1], stroke=INK, sw=1.6)
    svg("board/dolek.svg", 80, 80, b, d)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for part in sorted(x for x in os.listdir(here) if x.startswith("art_") and x.endswith(".py")):
        exec(open(os.path.join(here, part)).read(), globals())
    art_ball(); art_buttons(); art_goal()
    for name in sorted(k for k in list(globals()) if k.startswith("draw_")):
        globals()[name]()
    print("%d sources written" % len(WRITTEN))
