# Boxes and the pallet, their break clips, the double hook.  Exec'd by draw_art.py.

def crate(x0, y0, x1, y1, pfx):
    d = lin(pfx + "w", [(0, WOOD[0]), (0.5, WOOD[1]), (1, WOOD[2])], 0, 0, 1, 1)
    w, h = x1 - x0, y1 - y0
    t = max(4, min(w, h) * 0.16)
    b = rect(x0, y0, w, h, 2.5, fill="url(#%sw)" % pfx, stroke=INK)
    b += rect(x0 + t, y0 + t, w - 2 * t, h - 2 * t, 1, fill="#a8652c", stroke=INK, sw=1.4)
    b += poly([(x0 + t, y1 - t - 3), (x0 + t, y1 - t), (x0 + t + 3, y1 - t), (x1 - t, y0 + t + 3), (x1 - t, y0 + t), (x1 - t - 3, y0 + t)],
              fill=WOOD[0], stroke=INK, sw=1.3)
    b += line(x0 + 3, y0 + 2.5, x1 - 3, y0 + 2.5, stroke="#ffffff", sw=1.2, op=0.5)
    for (cx, cy) in ((x0 + t / 2, y0 + t / 2), (x1 - t / 2, y0 + t / 2), (x0 + t / 2, y1 - t / 2), (x1 - t / 2, y1 - t / 2)):
        b += circle(cx, cy, 1.3, fill=INK, op=0.7)
    return d, b


def steel_box(x0, y0, x1, y1, pfx):
    d = lin(pfx + "s", [(0, STEEL[0]), (0.5, STEEL[1]), (1, STEEL[2])], 0, 0, 1, 1)
    w, h = x1 - x0, y1 - y0
    b = rect(x0, y0, w, h, 3, fill="url(#%ss)" % pfx, stroke=INK)
    b += rect(x0 + 5, y0 + 5, w - 10, h - 10, 2, stroke=INK, sw=1.3, op=0.5)
    b += path("M%s,%s L%s,%s M%s,%s L%s,%s" % (f(x0 + 5), f(y0 + 5), f(x1 - 5), f(y1 - 5), f(x1 - 5), f(y0 + 5), f(x0 + 5), f(y1 - 5)),
              stroke=INK, sw=1.3, op=0.35)
    for (cx, cy) in ((x0 + 3, y0 + 3), (x1 - 3, y0 + 3), (x0 + 3, y1 - 3), (x1 - 3, y1 - 3)):
        b += circle(cx, cy, 1.5, fill=STEEL[0], stroke=INK, sw=0.8)
    b += line(x0 + 4, y0 + 2, x1 - 4, y0 + 2, stroke="#ffffff", sw=1.2, op=0.7)
    return d, b


def draw_boxes():
    d, b = crate(2, 8, 43.5, 52, "a")
    svg("boxes/box.svg", 45, 55, b, d)
    d, b = crate(4, 5, 31, 35, "b")
    svg("boxes/box_maly.svg", 35, 40, b, d)
    d, b = crate(2, 4, 33, 38, "c")
    b += rect(13, 13, 9, 9, 2, fill=YEL[1], stroke=INK, sw=1.3)
    svg("boxes/box_maly_fragile.svg", 35, 40, b, d)
    d, b = steel_box(1, 6, 49, 57.5, "d")
    svg("boxes/box_stalowy.svg", 50, 60, b, d)
    d, b = steel_box(2, 5, 34, 38, "e")
    svg("boxes/box_stalowy_maly.svg", 35, 40, b, d)
    d = lin("pw", [(0, WOOD[0]), (1, WOOD[2])])
    b = rect(2, 1, 137, 8, 2, fill="url(#pw)", stroke=INK, sw=1.6)
    for x in (4, 62, 120):
        b += rect(x, 8, 17, 13, 1.5, fill="#a8652c", stroke=INK, sw=1.5)
    b += rect(2, 13, 137, 8, 2, fill="url(#pw)", stroke=INK, sw=1.6)
    b += line(6, 3.5, 135, 3.5, stroke="#ffffff", sw=1, op=0.5)
    svg("boxes/paleta.svg", 140, 25, b, d)
    # double hook of the fragile box (drawn hanging; the box turns it over)
    b = rect(3, 0.5, 14, 4, 1.5, fill=STEEL[1], stroke=INK, sw=1.2)
    for cx in (5.5, 14.5):
        b += circle(cx, 9, 3.8, stroke=INK, sw=3.6) + circle(cx, 9, 3.8, stroke=YEL[1], sw=1.8)
    svg("boxes/zaczepPodwojny.svg", 20, 14, b)


def debris(name, seed, w, h, n_planks, plank):
    """Break clip: a dust puff and planks flying apart from the centre."""
    import random
    R = random.Random(seed)
    cx, cy = w / 2.0, h / 2.0
    b = g(blob([(cx - 10, cy, 14), (cx + 8, cy - 6, 16), (cx + 4, cy + 10, 12)], "#f2e6cf", stroke=INK, sw=1.5),
          tr="translate(%s,%s) scale(%s) translate(%s,%s)" % (f(cx), f(cy), E("0.5+0.9*t"), f(-cx), f(-cy)), op=E("0.9*(1-t)"))
    for i in range(n_planks):
        a = R.uniform(0, 2 * math.pi)
        dist = R.uniform(0.3, 0.48) * min(w, h)
        spin = R.uniform(-400, 400)
        dx, dy = dist * math.cos(a), dist * math.sin(a)
        pw, ph = plank[0] * R.uniform(0.6, 1.0), plank[1]
        body = rect(-pw / 2, -ph / 2, pw, ph, 1.5, fill=R.choice(WOOD[:2]), stroke=INK, sw=1.3)
        b += g(body, tr="translate(%s,%s) rotate(%s)" % (
            E("%s+%s*t" % (f(cx), f(dx))), E("%s+%s*t+40*t*t" % (f(cy), f(dy))), E("%s*t+%d" % (f(spin), R.randint(0, 180)))),
            op=E("min(1,2.2-2.2*t)"))
    svg("boxes/%s.svg" % name, w, h, b, frames=12)


def draw_break_clips():
    for k in range(1, 5):
        debris("box_explosion%d_" % k, k, 110, 110, 6, (22, 6))
    for k in range(1, 4):
        debris("paleta_explosion%d_" % k, 10 + k, 200, 110, 7, (50, 7))
