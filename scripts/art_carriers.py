# Carriers: bomb balloon, bear balloons, parachutes.  Exec'd by draw_art.py.

BROWN = ("#e2b27a", "#b0763f", "#6e4320")


def bear_face(cx, cy, c3, pfx):
    """A bear's head (ears, face, snout) centred on (cx, cy), about 55 x 57."""
    d = rad(pfx + "f", [(0, c3[0]), (0.6, c3[1]), (1, c3[2])], 0.38, 0.3, 0.75)
    b = ""
    for ex in (-21, 21):
        b += circle(cx + ex, cy - 20, 8.5, fill="url(#%sf)" % pfx, stroke=INK, sw=2)
        b += circle(cx + ex, cy - 20, 4.2, fill="#f3c9a0", stroke=INK, sw=1)
    b += ellipse(cx, cy + 1, 26.5, 25, fill="url(#%sf)" % pfx, stroke=INK, sw=2)
    b += ellipse(cx, cy + 10, 11, 8, fill="#f6dcbc", stroke=INK, sw=1.4)
    b += ellipse(cx, cy + 6.5, 4, 2.8, fill=INK)
    b += path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s" % (f(cx - 5), f(cy + 12), f(cx - 2.5), f(cy + 15), f(cx), f(cy + 12),
                                                      f(cx + 2.5), f(cy + 15), f(cx + 5), f(cy + 12)), stroke=INK, sw=1.3)
    for ex in (-9.5, 9.5):
        b += circle(cx + ex, cy - 3, 3, fill=INK) + circle(cx + ex + 0.9, cy - 4, 1, fill="#ffffff")
    b += ellipse(cx - 13, cy - 10, 4, 6.5, fill="#ffffff", op=0.45, extra=' transform="rotate(-25 %s %s)"' % (f(cx - 13), f(cy - 10)))
    return d, b


def draw_carriers():
    # bomb balloon: a dark red balloon with a bomb badge; its knot at (32.5, 79.5)
    d = rad("bb", [(0, "#ff9d8a"), (0.55, "#c8322a"), (1, "#6e1414")], 0.38, 0.3, 0.75)
    b = path("M32.5,1.5 C52,1.5 63,14 62.5,31 C62,48 50,65 36,77 L29,77 C15,65 3,48 2.5,31 C2,14 13,1.5 32.5,1.5 Z",
             fill="url(#bb)", stroke=INK, sw=2)
    b += poly([(27, 84), (38, 84), (32.5, 76)], fill="#6e1414", stroke=INK, sw=1.6)
    b += circle(32.5, 36, 13, fill="#fff2d6", stroke=INK, sw=1.6)
    b += circle(32.5, 39, 7.5, fill="#2f3846", stroke=INK, sw=1.2) + rect(30.5, 29, 4, 3.5, 1, fill=STEEL[1], stroke=INK, sw=0.8)
    b += path("M32.5,29 Q35,25 38.5,25.5", stroke=INK, sw=1.3) + circle(39, 25, 1.8, fill=YEL[1], stroke=INK, sw=0.8)
    b += ellipse(18, 15, 4.5, 8.5, fill="#ffffff", op=0.6, extra=' transform="rotate(-25 18 15)"')
    svg("balloons/balon_bomb.svg", 65, 85, b, d)
    b = rect(4, 0.5, 4, 4, 1, fill=WOOD[2], stroke=INK, sw=1) + circle(6, 8, 3.5, stroke=INK, sw=3.4) + circle(6, 8, 3.5, stroke=WOOD[1], sw=1.6)
    svg("balloons/balon_bomb_zaczep.svg", 12, 13, b)

    # bear balloons, 75 x 70; the knot at (37, 61)
    for name, helmet in (("balon_misiek", False), ("balon_misiek_chelm", True)):
        d, b = bear_face(37.5, 34, BROWN, "m")
        b = poly([(32, 69), (43, 69), (37.5, 59)], fill=BROWN[2], stroke=INK, sw=1.6) + b
        if helmet:
            d += lin("hm", [(0, STEEL[0]), (0.5, STEEL[1]), (1, STEEL[2])], 0, 0, 0, 1)
            b += path("M12,22 C12,4 63,4 63,22 Z", fill="url(#hm)", stroke=INK, sw=2)
            b += rect(9, 20, 57, 6, 3, fill=STEEL[1], stroke=INK, sw=1.6)
            for rx in (16, 37.5, 59):
                b += circle(rx, 23, 1.3, fill=STEEL[0], stroke=INK, sw=0.7)
            b += path("M22,14 C26,9 34,7.5 40,8", stroke="#ffffff", sw=2, op=0.7)
        svg("balloons/%s.svg" % name, 75, 70, b, d)

    # the parachute, 125 x 65: a striped canopy breathing as it falls
    stripes = ((RED[1], "#ffffff"))
    def canopy(x0, x1, top, rim, pfx, c_a, c_b, n=5):
        cx = (x0 + x1) / 2.0
        d = lin(pfx + "s", [(0, "#ffffff", 0.0), (1, INK, 0.25)], 0, 0, 0, 1)
        breathe = E("1+0.035*sin(f*pi/4)")
        body = ""
        w = (x1 - x0) / n
        for i in range(n):
            a, bb = x0 + i * w, x0 + (i + 1) * w
            body += path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
                f(cx), f(top), f(a + (cx - a) * 0.05), f(top + (rim - top) * (0.15 if i else 0.05)), f(a), f(rim),
                f((a + bb) / 2.0), f(rim - 6), f(bb), f(rim)), fill=(c_a if i % 2 == 0 else c_b), stroke=INK, sw=1.4)
        outline = path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % (
            f(x0), f(rim), f(x0), f(top - 4), f(x1), f(top - 4), f(x1), f(rim), f(x1), f(rim), f(x0), f(rim), f(x0), f(rim)), stroke=INK, sw=2)
        clip = '<clipPath id="%sc"><path d="M%s,%s C%s,%s %s,%s %s,%s L%s,%s L%s,%s Z"/></clipPath>' % (
            pfx, f(x0), f(rim), f(x0), f(top - 4), f(x1), f(top - 4), f(x1), f(rim), f(x1), f(rim + 8), f(x0), f(rim + 8))
        shade = path("M%s,%s C%s,%s %s,%s %s,%s Z" % (f(x0), f(rim), f(x0), f(top - 4), f(x1), f(top - 4), f(x1), f(rim)),
                     fill="url(#%ss)" % pfx)
        full = g(g(body, extra=' clip-path="url(#%sc)"' % pfx) + shade + outline,
                 tr="translate(%s,%s) scale(%s,%s) translate(%s,%s)" % (f(cx), f(rim), breathe, E("1-0.05*sin(f*pi/4)"), f(-cx), f(-rim)))
        return d + clip, full
    d, b = canopy(8, 119, 7, 52, "p", RED[1], "#ffffff")
    svg("kinds/spadochron_.svg", 125, 65, b, d, frames=8)
    d, b = canopy(143, 256, 85, 130, "t", ORANGE[1], YEL[0])
    b += text(199.5, 118, "TNT", 14, fill="#ffffff", stroke=INK, sw=1)
    svg("kinds/SpadochronTNT_.svg", 400, 225, b, d, frames=8)
