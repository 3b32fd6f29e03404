# Tied balloons.  Exec'd by draw_art.py.

def balloon_pic(name, w, h, c3, top, left, right, neck_y, knot):
    d = rad("bg", [(0, c3[0]), (0.55, c3[1]), (1, c3[2])], 0.38, 0.3, 0.75)
    cx = (left + right) / 2.0
    kx0, kx1 = knot
    body = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
        f(cx), f(top),
        f(right + 2), f(top), f(right + 2), f(neck_y * 0.55), f(right - 3), f(neck_y * 0.72),
        f(right - 8), f(neck_y * 0.86), f(kx1 + 4), f(neck_y - 2), f(kx1), f(neck_y),
        f(kx0), f(neck_y),
        f(kx0 - 4), f(neck_y - 2), f(left - 2), f(neck_y * 0.7), f(left), f(neck_y * 0.45))
    body += " M%s,%s" % (f(left), f(neck_y * 0.45))
    b = path("M%s,%s C%s,%s %s,%s %s,%s" % (f(left), f(neck_y * 0.45), f(left), f(top + 6), f(cx - 10), f(top), f(cx), f(top)),
             fill="url(#bg)")
    b = path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        f(cx), f(top),
        f(right - 2), f(top), f(right + 1), f(top + (neck_y - top) * 0.25), f(right), f(top + (neck_y - top) * 0.45),
        f(right - 1), f(top + (neck_y - top) * 0.7), f(kx1 + 8), f(neck_y - 8), f(kx1), f(neck_y),
        f(kx1 - 1), f(neck_y), f(kx0 + 1), f(neck_y), f(kx0), f(neck_y),
        f(kx0), f(neck_y),
        f(kx0 - 8), f(neck_y - 8), f(left + 1), f(top + (neck_y - top) * 0.7), f(left), f(top + (neck_y - top) * 0.45),
        f(left - 1), f(top + (neck_y - top) * 0.25), f(left + 2), f(top), f(cx), f(top)), fill="url(#bg)", stroke=INK, sw=2)
    b += poly([(kx0 - 1, h - 0.5), (kx1 + 1, h - 0.5), ((kx0 + kx1) / 2.0, neck_y - 1)], fill=c3[2], stroke=INK, sw=1.6)
    b += ellipse(cx - (right - left) * 0.2, top + (neck_y - top) * 0.22, (right - left) * 0.11, (neck_y - top) * 0.12,
                 fill="#ffffff", op=0.7, extra=' transform="rotate(-20 %s %s)"' % (f(cx - (right - left) * 0.2), f(top + (neck_y - top) * 0.22)))
    svg("balloons/%s.svg" % name, w, h, b, d)


def draw_balloons():
    for name, c3 in (("balon_zielony", GREEN), ("balon_zolty", YEL), ("balon_fioletowy", ("#e3c4ff", "#9b5de5", "#5e2a9e"))):
        balloon_pic(name, 45, 80, c3, 1.5, 2.5, 43.5, 75, (19, 28))
    balloon_pic("balon_niebieski", 60, 90, BLUE, 6.5, 4.5, 55.5, 74, (26, 34))
