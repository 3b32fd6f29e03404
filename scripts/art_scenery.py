# Static scenery: clouds, pipes, anchors, ladder, sun, hook pictures.  Exec'd by draw_art.py.

def ulin(id, stops, x1, y1, x2, y2):
    s = "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in stops)
    return '<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (
        id, f(x1), f(y1), f(x2), f(y2), s)


CLOUD_SHAPES = {}


def cloud_body(w, h, circles, rects, shadow=True):
    CLOUD_SHAPES[(w, h)] = (circles, rects)
    d = ulin("cf", [(0, "#ffffff"), (0.55, "#f4fbff"), (1, "#c9e4f7")], 0, 0, 0, h)
    b = blob(circles, "url(#cf)", rects=rects)
    # soft highlights on the upper bumps
    for (cx, cy, r) in circles:
        if r > h * 0.2:
            b += ellipse(cx - r * 0.25, cy - r * 0.45, r * 0.42, r * 0.2, fill="#ffffff", op=0.9)
    return d, b


def cloud_generic(w, h, seed):
    import random
    R = random.Random(seed)
    bottom = h - 4
    circles = []
    base_r = h * 0.26
    circles.append((base_r + 2, bottom - base_r, base_r))
    circles.append((w - base_r - 2, bottom - base_r * 1.05, base_r * 1.05))
    n = 3 if w < 180 else 4
    for i in range(n):
        cx = w * (0.24 + 0.52 * i / (n - 1)) + R.uniform(-w * 0.03, w * 0.03)
        r = h * R.uniform(0.3, 0.4) * (1.15 if i == n // 2 else 1.0)
        cy = max(r + 2, bottom - h * 0.5 - R.uniform(0, h * 0.12))
        r = min(r, cy - 2, cx - 2, w - 2 - cx)
        circles.append((cx, cy, r))
    rects = [(base_r * 0.8, bottom - h * 0.42, w - base_r * 1.6, h * 0.42, 8)]
    return cloud_body(w, h, circles, rects)


def draw_clouds():
    # chmura_1 follows its given outline: hump at the left, shoulder to the right, flat bottom at y 68
    circles = [(50, 33, 32.5), (22, 50, 19), (108, 46, 20.5), (80, 40, 22)]
    rects = [(15, 40, 100, 28, 6)]
    d, b = cloud_body(135, 75, circles, rects)
    svg("scenery/chmura_1.svg", 135, 75, b, d)
    sizes = {4: (140, 100), 5: (155, 95), 6: (130, 75), 7: (135, 85), 8: (205, 115), 9: (190, 100),
             10: (175, 90), 11: (235, 115), 12: (170, 95), 13: (215, 120)}
    for k, (w, h) in sizes.items():
        d, b = cloud_generic(w, h, k)
        svg("scenery/chmura_%d.svg" % k, w, h, b, d)


PIPE = [(0, "#fff6b8"), (0.3, "#ffe03a"), (0.7, "#f2b400"), (1, "#b97f00")]


def pipe_straight(x0, x1, y0, y1, gid="pg"):
    b = rect(x0, y0, x1 - x0, y1 - y0, 3, fill="url(#%s)" % gid, stroke=INK)
    b += line(x0 + 4, y0 + (y1 - y0) * 0.28, x1 - 4, y0 + (y1 - y0) * 0.28, stroke="#ffffff", sw=2.5, op=0.7)
    return b


def rim(x, y0, y1, gid="pg"):
    return rect(x - 3.5, y0 - 3, 7, y1 - y0 + 6, 2.5, fill="url(#%s)" % gid, stroke=INK)


def elbow(ox, oy, r_out, r_in, a0, a1, gid):
    """Ring sector centred (ox, oy) from angle a0 to a1 (degrees, y down)."""
    def pt(r, a):
        return ox + r * math.cos(math.radians(a)), oy + r * math.sin(math.radians(a))
    p1, p2, p3, p4 = pt(r_out, a0), pt(r_out, a1), pt(r_in, a1), pt(r_in, a0)
    sweep = 1 if a1 > a0 else 0
    d = "M%s,%s A%s,%s 0 0 %d %s,%s L%s,%s A%s,%s 0 0 %d %s,%s Z" % (
        f(p1[0]), f(p1[1]), f(r_out), f(r_out), sweep, f(p2[0]), f(p2[1]), f(p3[0]), f(p3[1]),
        f(r_in), f(r_in), 1 - sweep, f(p4[0]), f(p4[1]))
    hl = pt(r_out - (r_out - r_in) * 0.28, a0), pt(r_out - (r_out - r_in) * 0.28, a1)
    rr = r_out - (r_out - r_in) * 0.28
    return path(d, fill="url(#%s)" % gid, stroke=INK) + path(
        "M%s,%s A%s,%s 0 0 %d %s,%s" % (f(hl[0][0]), f(hl[0][1]), f(rr), f(rr), sweep, f(hl[1][0]), f(hl[1][1])),
        stroke="#ffffff", sw=2.5, op=0.6)


def draw_pipes():
    d = ulin("pg", PIPE, 0, 8, 0, 31)
    # long straight pipe: solid from x 10 to 128, y 8 to 31
    b = pipe_straight(10, 128, 8, 31) + rim(12, 8, 31) + rim(126, 8, 31)
    svg("scenery/rura_dlugi.svg", 135, 40, b, d)
    # short run with a rounded right end
    dome = "M6,9 L47,9 Q56,11 56,20.5 Q56,30 47,32 L6,32 Z"
    b = path(dome, fill="url(#pg)", stroke=INK) + line(9, 15, 47, 15, stroke="#ffffff", sw=2.5, op=0.7) + rim(8, 9, 32)
    svg("scenery/rura_katKrotki_P.svg", 65, 40, b, d)
    dome = "M58,9 L16,9 Q8,12 7.5,20.5 Q8,30 16,32 L58,32 Z"
    b = path(dome, fill="url(#pg)", stroke=INK) + line(56, 15, 16, 15, stroke="#ffffff", sw=2.5, op=0.7) + rim(56, 9, 32)
    svg("scenery/rura_katKrotki_L.svg", 65, 40, b, d)
    # short elbow: in from the left along y 8..31, out at the bottom along x 39..62
    dd = d + rad("pr", [(0, "#fff6b8"), (0.45, "#ffe03a"), (0.8, "#f2b400"), (1, "#b97f00")], 0.0, 1.0, 1.0)
    b = rect(1, 8, 9, 23, 2, fill="url(#pg)", stroke=INK)
    b += elbow(8, 62, 54, 31, -90, 0, "pg2")
    b += rect(39, 60, 23, 9, 2, fill="url(#pg3)", stroke=INK)
    b += rim(4, 8, 31)
    b += g(rim(50.5, -11.5 + 66, 11.5 + 66), tr="rotate(90 50.5 66)")
    dd += ulin("pg2", PIPE, 8, 8, 62, 62) + ulin("pg3", [(0, "#b97f00"), (0.3, "#f2b400"), (0.7, "#ffe03a"), (1, "#fff6b8")], 62, 0, 39, 0)
    svg("scenery/rura_katKrotki.svg", 70, 70, b, dd)
    # long elbows: a straight run into a bend going down
    for name, mirror in (("rura_katDlugi", False), ("rura_katDlugi_2", True)):
        dd, b = long_elbow(mirror)
        svg("scenery/%s.svg" % name, 100, 90, b, dd)


def long_elbow(mirror, pfx="pg"):
    """The long elbow in its 100 x 90 picture, (defs, body): a straight run into a bend going down
    (mirrored: the run on the right)."""
    b = rect(1, 8, 40, 23, 2, fill="url(#%s)" % pfx, stroke=INK) + line(4, 14.5, 38, 14.5, stroke="#ffffff", sw=2.5, op=0.7)
    b += elbow(38, 62, 54, 31, -90, 0, pfx + "2")
    b += rect(69, 60, 23, 29, 2, fill="url(#%s3)" % pfx, stroke=INK)
    b += rim(4, 8, 31, pfx) + g(rim(80.5, -11.5 + 86, 11.5 + 86, pfx), tr="rotate(90 80.5 86)")
    dd = ulin(pfx, PIPE, 0, 8, 0, 31) + ulin(pfx + "2", PIPE, 38, 8, 92, 62)
    dd += ulin(pfx + "3", [(0, "#b97f00"), (0.3, "#f2b400"), (0.7, "#ffe03a"), (1, "#fff6b8")], 92, 0, 69, 0)
    if mirror:
        b = g(b, tr="translate(100,0) scale(-1,1)")
    return dd, b


def plate(x, y, w, h, c3, bolts=True):
    d = lin("ag", [(0, c3[0]), (0.4, c3[1]), (1, c3[2])])
    b = rect(x, y, w, h, 4, fill="url(#ag)", stroke=INK)
    b += line(x + 5, y + 3.5, x + w - 5, y + 3.5, stroke="#ffffff", sw=1.6, op=0.6)
    if bolts:
        for bx in (x + 6.5, x + w - 6.5):
            b += circle(bx, y + h / 2 + 1, 2.6, fill=STEEL[0], stroke=INK, sw=1.3)
            b += line(bx - 1.4, y + h / 2 + 1, bx + 1.4, y + h / 2 + 1, stroke=INK, sw=1)
    return d, b


def draw_anchors():
    d, b = plate(1, 3, 48, 20, YEL)
    b += circle(25, 13, 3.5, fill=INK, op=0.25)
    svg("scenery/Zaczep_zolty.svg", 50, 25, b, d)
    d, b = plate(1, 1, 73, 28, RED)
    for i in range(4):
        b += poly([(14 + i * 13, 8), (20 + i * 13, 8), (26 + i * 13, 22), (20 + i * 13, 22)], fill="#ffffff", op=0.18)
    svg("scenery/Zaczep_czerwony.svg", 75, 30, b, d)
    d, b = plate(1, 3, 48, 19, RED)
    svg("scenery/Zaczep_czerwony_maly.svg", 50, 25, b, d)
    # ladder: rails at x 54..58 and 78..82 from y 7 to 324, a solid back board between them
    d = ulin("lw", [(0, WOOD[0]), (0.5, WOOD[1]), (1, WOOD[2])], 54, 0, 82, 0) + ulin("lb", [(0, "#8a5423"), (1, "#6b3f18")], 0, 0, 0, 325)
    b = rect(57, 12, 22, 296, 1, fill="url(#lb)", stroke=INK, sw=1.5)
    for y in range(26, 308, 22):
        b += rect(56, y, 24, 5, 2, fill=WOOD[0], stroke=INK, sw=1.5)
    for x in (54, 78):
        b += rect(x, 7, 4, 317, 2, fill="url(#lw)", stroke=INK, sw=1.6)
    b += ellipse(68, 322, 26, 3, fill=INK, op=0.2)
    svg("scenery/Drabina_2.svg", 90, 325, b, d)


def draw_sun():
    d = rad("sg", [(0, "#fff8c0"), (0.6, "#ffd83a"), (1, "#ffa51f")], 0.42, 0.38, 0.62)
    b = ""
    for i in range(12):
        a = math.radians(i * 30 + 15)
        pts = [(87.5 + 85 * math.cos(a), 87.5 + 85 * math.sin(a)),
               (87.5 + 60 * math.cos(a + 0.17), 87.5 + 60 * math.sin(a + 0.17)),
               (87.5 + 60 * math.cos(a - 0.17), 87.5 + 60 * math.sin(a - 0.17))]
        b += poly(pts, fill="#ffc21f", stroke=INK)
    b += circle(87.5, 87.5, 64, fill="url(#sg)", stroke=INK, sw=2.5)
    b += ellipse(66, 60, 20, 11, fill="#ffffff", op=0.5, extra=' transform="rotate(-30 66 60)"')
    for ex in (68, 106):
        b += ellipse(ex, 82, 6, 8, fill=INK) + circle(ex + 2, 79, 2.2, fill="#ffffff")
    b += path("M64,104 Q87.5,126 111,104", stroke=INK, sw=3.5)
    b += ellipse(56, 101, 8, 5, fill="#ff8a5a", op=0.55) + ellipse(119, 101, 8, 5, fill="#ff8a5a", op=0.55)
    svg("scenery/slonce.svg", 175, 175, b, d)


def draw_hooks():
    # hook pictures: pivot at the top centre, hanging from the hook point
    for name, c3 in (("zaczep", YEL), ("zaczep_brazowy", WOOD), ("zaczep_niebieski", BLUE)):
        d = lin("hg", [(0, c3[0]), (1, c3[2])])
        b = rect(4.5, 0.5, 5, 6, 1.5, fill=STEEL[1], stroke=INK, sw=1.2)
        b += circle(7, 11, 4.6, stroke=INK, sw=4.2) + circle(7, 11, 4.6, stroke="url(#hg)", sw=2.2)
        svg("scenery/%s.svg" % name, 14, 17, b, d)
    d = ""
    b = ellipse(9, 6, 7.5, 4.5, fill="#d9b36c", stroke=INK, sw=1.4)
    b += path("M4,5 Q9,9 14,5", stroke="#8a6a2a", sw=1.2)
    b += path("M8,9 Q6,15 8,21", stroke=INK, sw=4) + path("M8,9 Q6,15 8,21", stroke="#d9b36c", sw=2.2)
    b += path("M10,9 Q13,14 11,19", stroke=INK, sw=4) + path("M10,9 Q13,14 11,19", stroke="#d9b36c", sw=2.2)
    svg("scenery/zaczep_zolty_lina.svg", 18, 22, b, d)
