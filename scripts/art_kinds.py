# TNT, bomb, their blasts, steel beams, hook, hinges.  Exec'd by draw_art.py.

def blast(name, w, h, frames, seed, big=False):
    import random
    R = random.Random(seed)
    cx, cy = w / 2.0, h / 2.0
    k = min(w, h) / 2.0
    d = rad("bx", [(0, "#ffffff"), (0.3, "#fff27a"), (0.65, "#ff9a1f"), (1, "#e0401a")])
    b = g(path(rounded_star(0, 0, k * 0.95, k * 0.55, 9, R.uniform(0, 40)), fill="url(#bx)", stroke=INK, sw=2.5),
          tr="translate(%s,%s) scale(%s)" % (f(cx), f(cy), E("max(0.05,sin(min(t*2,1)*pi/2))*(1-0.25*t)")),
          op=E("min(1,2.4-2.4*t)"))
    for i in range(6):
        a = R.uniform(0, 2 * math.pi)
        dist = k * R.uniform(0.55, 0.85)
        b += g(blob([(0, 0, k * 0.18), (k * 0.12, -k * 0.08, k * 0.14)], "#cfc6bd", stroke=INK, sw=1.5),
               tr="translate(%s,%s) scale(%s)" % (E("%s+%s*t" % (f(cx), f(dist * math.cos(a)))), E("%s+%s*t" % (f(cy), f(dist * math.sin(a)))),
                                                E("0.3+0.7*t")), op=E("max(0,min(1,3*t)-t*t)"))
    svg("kinds/%s.svg" % name, w, h, b, d, frames=frames)


def tnt_stick():
    """The TNT stick in its 35 x 65 picture, following its body: (defs, body)."""
    d = lin("tx", [(0, "#ff8a7a"), (0.5, RED[1]), (1, RED[2])], 0, 0, 1, 0)
    b = path("M3,11 L18,5 L32,11 L32,60 L18,63 L3,60 Z", fill="url(#tx)", stroke=INK)
    for y in (16, 54):
        b += path("M3,%d L18,%d L32,%d" % (y, y - 3, y), stroke=INK, sw=1.5) + path("M3,%d L18,%d L32,%d" % (y + 3, y, y + 3), stroke=STEEL[1], sw=2)
    b += rect(5, 26, 25, 18, 2, fill="#fff2d6", stroke=INK, sw=1.5)
    b += text(17.5, 39.5, "TNT", 11, fill=RED[1], stroke=None)
    b += line(7, 14, 7, 58, stroke="#ffffff", sw=1.5, op=0.5)
    return d, b


def draw_explosives():
    d, b = tnt_stick()
    svg("kinds/tnt.svg", 35, 65, b, d)
    d = rad("bm", [(0, "#8795a8"), (0.5, "#3d4a5c"), (1, "#1c2230")], 0.35, 0.3, 0.7)
    b = circle(14.5, 20.5, 12.5, fill="url(#bm)", stroke=INK)
    b += rect(10.5, 5, 9, 4.5, 1.5, fill=STEEL[1], stroke=INK, sw=1.4)
    b += ellipse(10, 15, 3.5, 2.2, fill="#ffffff", op=0.5, extra=' transform="rotate(-30 10 15)"')
    svg("kinds/bomb.svg", 30, 35, b, d)
    # hook pictures of the explosives (pivot at the top centre)
    b = rect(4, 0.5, 4, 4, 1, fill=STEEL[1], stroke=INK, sw=1) + circle(6, 8, 3.5, stroke=INK, sw=3.4) + circle(6, 8, 3.5, stroke=STEEL[0], sw=1.6)
    svg("kinds/zaczep_oczko.svg", 12, 13, b)
    b = path("M6,0.5 Q9,4 6,7 Q3,10 6,13", stroke=INK, sw=3) + path("M6,0.5 Q9,4 6,7 Q3,10 6,13", stroke="#d9b36c", sw=1.5)
    svg("kinds/zaczep_bomb.svg", 12, 14, b)
    blast("tnt_explosion_", 180, 180, 16, 3, big=True)
    for n in range(1, 4):
        blast("bomb_explosion%d_" % n, 120, 120, 12, 20 + n)


def girder(w, h, pfx):
    d = lin(pfx, [(0, STEEL[2]), (0.3, STEEL[0]), (0.7, STEEL[1]), (1, STEEL[2])], 0, 0, 1, 0)
    b = rect(1.5, 1.5, w - 3, h - 3, 2.5, fill="url(#%s)" % pfx, stroke=INK)
    step = 22
    for y in range(6, int(h) - 10, step):
        b += poly([(5, y), (5, y + 5), (w - 5, y + step - 3), (w - 5, y + step - 8)], fill=INK, op=0.22)
    for y in (6, h - 6):
        b += circle(w / 2, y, 2, fill=STEEL[0], stroke=INK, sw=1)
    b += line(4.5, 4, 4.5, h - 4, stroke="#ffffff", sw=1.2, op=0.6)
    return d, b


def draw_beams_and_hooks():
    d, b = girder(25, 190, "gb")
    svg("kinds/belka_stalowa.svg", 25, 190, b, d)
    d, b = girder(25, 130, "gk")
    svg("kinds/belka_stalowa_krotka.svg", 25, 130, b, d)
    # crane hook, following its two pieces
    d = lin("hk", [(0, STEEL[0]), (1, STEEL[2])], 0, 0, 1, 0)
    b = path("M11,1.5 Q18,2.5 18.5,10 L15,22 L14.5,36 Q12,39.5 8,39 Q3,37 3.5,30 L1.5,8 Q3,2 11,1.5 Z", fill="url(#hk)", stroke=INK, sw=1.8)
    b += path("M9,31 Q10,35 12,33", stroke=INK, sw=1.2)
    b += circle(10, 8, 3, fill=INK, op=0.6)
    svg("kinds/hak.svg", 20, 40, b, d)
    # hinged flaps: a round knuckle at one end of a bar, turning about the big bolt where the two meet: the
    # body's pin, drawn 17 px left (left flap) or right (right flap) of the picture's centre, at half its
    # height. The knuckle is a plain rounded end; the rest follows the flap's outline, shifted into the
    # 73-px picture.
    d = lin("zw", [(0, "#ffe56a"), (1, "#d99b00")])
    def flap(w, h, dx, bar, knuckle, pin):
        x0, x1, y0, y1 = bar
        b = circle(knuckle[0] + dx, knuckle[1], 9.3, fill=STEEL[1], stroke=INK, sw=2)
        b += ellipse(knuckle[0] + dx - 2.5, knuckle[1] - 3.5, 3.5, 2, fill="#ffffff", op=0.5)
        b += rect(x0 + dx, y0, x1 - x0, y1 - y0, 4, fill="url(#zw)", stroke=INK, sw=1.8)
        px, py = pin[0] + dx, pin[1]
        b += circle(px, py, 4.6, fill=STEEL[0], stroke=INK, sw=1.5)
        b += line(px - 2.6, py - 2.6, px + 2.6, py + 2.6, stroke=INK, sw=1.3)
        b += line(px - 2.6, py + 2.6, px + 2.6, py - 2.6, stroke=INK, sw=1.3)
        return b
    svg("kinds/zawias_L.svg", 73, 24, flap(73, 24, -2, (19, 49, 5.5, 18.5), (12, 12), (21.5, 12)), d)
    svg("kinds/zawias_P.svg", 73, 23, flap(73, 23, 15, (10, 40, 5, 18), (48, 11.5), (38.5, 11.5)), d)
