# Forces: spring clip, ramp, rotation ring, shop icons.  Exec'd by draw_art.py.

def spring_parts(dy="0", coil_s="1"):
    d = lin("sp", [(0, "#ff9c8c"), (0.5, RED[1]), (1, RED[2])]) + lin("sb", [(0, STEEL[0]), (1, STEEL[2])])
    b = ellipse(60, 56.5, 30, 2.5, fill=INK, op=0.2)
    b += rect(38, 49, 44, 8, 3, fill="url(#sb)", stroke=INK)
    coil = ""
    pts = []
    for i in range(9):
        pts.append((48 if i % 2 == 0 else 72, 50 - i * 1.25))
    zig = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts)
    coil = path(zig, stroke=INK, sw=4.5) + path(zig, stroke=STEEL[0], sw=2.2)
    b += g(coil, tr="translate(0,50) scale(1,%s) translate(0,-50)" % coil_s)
    b += g(rect(56, 38, 8, 14, 2, fill="url(#sb)", stroke=INK, sw=1.5), tr="translate(0,50) scale(1,%s) translate(0,-50)" % coil_s)
    plate = poly([(13, 32), (60, 38), (105, 33), (105, 37), (60, 42), (13, 36)], fill="url(#sp)", stroke=INK, sw=1.8)
    plate += line(16, 33.3, 58, 38.6, stroke="#ffffff", sw=1, op=0.7) + line(62, 38.6, 102, 34.2, stroke="#ffffff", sw=1, op=0.7)
    plate += circle(13, 34, 2.6, fill=YEL[1], stroke=INK, sw=1.3) + circle(105, 35, 2.6, fill=YEL[1], stroke=INK, sw=1.3)
    b += g(plate, tr="translate(0,%s)" % dy)
    return d, b


def draw_spring():
    amp = "12*sin(t*pi*2.5)*(1-t)"
    d, b = spring_parts(dy=E("0-" + amp), coil_s=E("(12+%s)/12" % amp))
    svg("forces/sila_sprezyna_.svg", 119, 59, b, d, frames=12)


def ramp_parts():
    d = lin("wd", [(0, WOOD[0]), (0.5, WOOD[1]), (1, WOOD[2])]) + lin("wk", [(0, "#9a6533"), (1, "#6b3f18")])
    b = ""
    # frame between the planks (drawn darker, behind)
    for x in (18, 92):
        b += rect(x, 12, 7, 32, 1.5, fill="url(#wk)", stroke=INK, sw=1.5)
    b += poly([(24, 40), (30, 44), (90, 16), (84, 12)], fill="url(#wk)", stroke=INK, sw=1.5)
    up = "M108,7 L105,4 L6,4 L4,5 L3,14 L107,14 Z"
    lo = "M108,46 L105,42 L5,42 L3,48 L5,54 L106,54 Z"
    for p_ in (up, lo):
        b += path(p_, fill="url(#wd)", stroke=INK)
    b += line(8, 7, 102, 7, stroke="#ffffff", sw=1.2, op=0.55) + line(8, 45, 102, 45, stroke="#ffffff", sw=1.2, op=0.55)
    for (x, y) in ((30, 10), (70, 11), (45, 49), (85, 50)):
        b += path("M%s,%s q8,-2 16,0" % (f(x), f(y)), stroke="#8a5423", sw=1, op=0.7)
    for (x, y) in ((10, 9), (100, 9), (10, 48), (100, 48)):
        b += circle(x, y, 1.6, fill=STEEL[1], stroke=INK, sw=0.8)
    return d, b


def draw_ramp():
    d, b = ramp_parts()
    svg("forces/pochylnia.svg", 115, 60, b, d)


def ring(size, hit=False):
    c = size / 2.0
    k = size / 180.0
    if hit:
        # touch area: a wide band about the ring; only its alpha is read
        return "", circle(c, c, 73 * k, stroke="#ffffff", sw=30 * k)
    d = ""
    b = circle(c, c, 74 * k, stroke=INK, sw=12 * k, op=0.55) + circle(c, c, 74 * k, stroke="#ffffff", sw=8 * k, op=0.85)
    for a in (0, 180):
        # curved double arrows on the ring
        a0, a1 = math.radians(a - 38), math.radians(a + 38)
        r = 74 * k
        arc = "M%s,%s A%s,%s 0 0 1 %s,%s" % (f(c + r * math.cos(a0)), f(c + r * math.sin(a0)), f(r), f(r),
                                           f(c + r * math.cos(a1)), f(c + r * math.sin(a1)))
        b += path(arc, stroke=INK, sw=14 * k) + path(arc, stroke=TEAL[1], sw=9 * k)
        for aa, sgn in ((a0, -1), (a1, 1)):
            tx, ty = -math.sin(aa) * sgn, math.cos(aa) * sgn
            px, py = c + r * math.cos(aa), c + r * math.sin(aa)
            nx, ny = math.cos(aa), math.sin(aa)
            pts = [(px + tx * 13 * k, py + ty * 13 * k), (px + nx * 11 * k, py + ny * 11 * k), (px - nx * 11 * k, py - ny * 11 * k)]
            b += poly(pts, fill=TEAL[1], stroke=INK, sw=2 * k)
    return d, b


def draw_ring():
    for suffix, size in (("", 180), ("_big", 232)):
        d, b = ring(size)
        svg("forces/przeciaganie_obracanie%s.svg" % suffix, size, size, b, d)
        d, b = ring(size, hit=True)
        svg("forces/przeciaganie_obracanieHitArea%s.svg" % suffix, size, size, b, d)


def magnet_icon(cx, cy, s):
    b = path("M%s,%s v-14 a14,14 0 0 1 28,0 v14" % (f(-14), f(8)), stroke=INK, sw=14)
    b += path("M-14,8 v-14 a14,14 0 0 1 28,0 v14", stroke=RED[1], sw=10)
    b += rect(-21, 6, 14, 9, 1, fill=STEEL[0], stroke=INK, sw=1.6) + rect(7, 6, 14, 9, 1, fill=STEEL[0], stroke=INK, sw=1.6)
    b += path("M-9,-10 a10,10 0 0 1 10,-7", stroke="#ffffff", sw=2, op=0.7)
    return g(b, tr="translate(%s,%s) scale(%s)" % (f(cx), f(cy), f(s)))


def fan_icon(cx, cy, s):
    """The fan as it stands on the board, centred on (cx, cy) at scale s: (defs, body)."""
    d, b = fan_picture("0", "fi")
    return d, g(b, tr="translate(%s,%s) scale(%s)" % (f(cx - 32.5 * s), f(cy - 40 * s), f(s)))


def slow_icon(cx, cy, s):
    b = circle(0, 0, 18, fill="#c9a8ff", stroke=INK, sw=2, op=0.9)
    b += circle(0, 0, 12, stroke="#ffffff", sw=1.5, op=0.8)
    b += path("M0,-8 V0 L6,4", stroke=INK, sw=2.5)
    b += ellipse(-6, -9, 5, 2.5, fill="#ffffff", op=0.7)
    return g(b, tr="translate(%s,%s) scale(%s)" % (f(cx), f(cy), f(s)))


def holder_outline(W, H):
    """A holder card with a cut-out at its bottom-left corner, where the price coins stand."""
    return ("M15,2 H%s Q%s,2 %s,14 V%s Q%s,%s %s,%s H40 Q28,%s 28,%s V66 Q28,54 16,54 H15 Q3,54 3,42 V14 Q3,2 15,2 Z"
            % (f(W - 15), f(W - 3), f(W - 3), f(H - 16), f(W - 3), f(H - 4), f(W - 15), f(H - 4), f(H - 4), f(H - 16)))


def draw_shop_icons():
    W, H = 96, 82
    card_path = holder_outline(W, H)
    # recess: the empty slot a force sits in
    for kind in ("Sprezyna", "Magnes", "Pochylnia", "Wiatrak", "Spowalniacz"):
        d = lin("rc", [(0, "#2d5d74"), (1, "#4f8eab")])
        b = path(card_path, fill="url(#rc)", stroke=INK, op=0.9)
        b += rect(6, 6, W - 12, 10, 5, fill=INK, op=0.25)
        svg("panels/%s_wglab.svg" % kind, W, H, b, d)
    def card(inner, dd=""):
        d = lin("ic", [(0, "#ffffff"), (1, "#d9f1fb")]) + dd
        b = path(card_path, fill="url(#ic)", stroke=INK, sw=2.2)
        b += rect(32, H - 12, W - 38, 6, 3, fill="#9fd0e6", op=0.6)
        return d, b + inner
    sd, sb = spring_parts()
    d, b = card(g(sb, tr="translate(12,8) scale(0.62)"), sd)
    svg("panels/Sprezyna_ikonka.svg", W, H, b, d)
    rd, rb = ramp_parts()
    d, b = card(g(rb, tr="translate(14,16) scale(0.6)"), rd)
    svg("panels/Pochylnia_ikonka.svg", W, H, b, d)
    d, b = card(magnet_icon(54, 38, 1.05))
    svg("panels/Magnes_ikonka.svg", W, H, b, d)
    fd, fb = fan_icon(52, 37, 0.56)
    d, b = card(fb, fd)
    svg("panels/Wiatrak_ikonka.svg", W, H, b, d)
    d, b = card(slow_icon(52, 36, 1.2))
    svg("panels/Spowalniacz_ikonka.svg", W, H, b, d)
