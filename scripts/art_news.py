# News window and the local advert screen's picture.  Exec'd by draw_art.py.


def draw_news_window():
    # frame 408 x 436; the content well holds the 323 x 300 area at (40, 100),
    # the scroll groove runs at x 360..364 beside it, the close button sits at (328, 8)
    d = lin("nw", [(0, "#fffdf4"), (1, "#ffe9b8")])
    d += lin("nh", [(0, "#7fd4f5"), (1, "#2b84b8")])
    b = rect(6, 10, 398, 420, 26, fill=INK, op=0.3)
    b += rect(4, 4, 398, 420, 26, fill="url(#nw)", stroke=INK, sw=3)
    # header band with a megaphone and a little star burst
    b += path("M4,30 Q4,4 30,4 H376 Q402,4 402,30 V82 H4 Z", fill="url(#nh)", stroke=INK, sw=3)
    b += rect(20, 12, 290, 12, 6, fill="#ffffff", op=0.3)
    mega = poly([(34, 38), (70, 22), (70, 72), (34, 56)], fill=YEL[1], stroke=INK, sw=2.5)
    mega += rect(22, 36, 14, 22, 4, fill=RED[1], stroke=INK, sw=2.5)
    mega += path("M40,57 L46,74 H56 L52,63", fill=STEEL[1], stroke=INK, sw=2.2)
    for i, (dx, dy) in enumerate(((84, 30), (90, 47), (84, 64))):
        mega += path("M%s,%s l10,%s" % (f(dx - 4), f(dy), f((i - 1) * 5)), stroke="#ffffff", sw=4)
    b += mega
    b += text(200, 58, "News", 34, fill=YEL[1], stroke=INK, sw=8)
    for (cx, cy, r) in ((266, 30, 6), (290, 56, 4), (252, 64, 3.5)):
        b += path(rounded_star(cx, cy, r, r * 0.45), fill="#ffffff", op=0.85)
    # the content well and the scroll groove
    b += rect(34, 94, 335, 312, 12, fill="#ffffff", stroke=INK, sw=2.5)
    b += rect(38, 98, 327, 6, 3, fill=INK, op=0.08)
    # rivets
    for (cx, cy) in ((18, 100), (390, 100), (18, 410), (390, 410)):
        b += circle(cx, cy, 4, fill=STEEL[1], stroke=INK, sw=1.5)
    svg("news/oknoInfo.svg", 408, 436, b, d)

    d = lin("pg", [(0, "#9bb3c2"), (1, "#6d8494")], 0, 0, 1, 0)
    svg("news/pasek_info.svg", 4, 300, rect(0.5, 0.5, 3, 299, 1.5, fill="url(#pg)"), d)

    d = lin("dk", [(0, YEL[0]), (0.5, YEL[1]), (1, YEL[2])], 0, 0, 1, 0)
    b = rect(2, 1.5, 16, 27, 8, fill="url(#dk)", stroke=INK, sw=2)
    for y in (10, 15, 20):
        b += line(6, y, 14, y, stroke=INK, sw=1.5, op=0.6)
    svg("news/drag_info.svg", 20, 30, b, d)

    d = lin("cl", [(0, RED[0]), (0.5, RED[1]), (1, RED[2])])
    b = circle(30, 32, 26, fill=INK, op=0.35)
    b += circle(30, 29, 26, fill="url(#cl)", stroke=INK, sw=3)
    b += ellipse(30, 16, 15, 6, fill="#ffffff", op=0.35)
    x = "M20,19 L40,39 M40,19 L20,39"
    b += path(x, stroke=INK, sw=9) + path(x, stroke="#ffffff", sw=5)
    svg("news/close_info.svg", 60, 60, b, d)


def draw_local_advert():
    # the stand-in advert: the robot on a sunburst poster with a big play sign
    w, h = 400, 240
    d = lin("ab", [(0, "#ffe07a"), (1, "#ff9f2e")])
    b = rect(3, 3, w - 6, h - 6, 22, fill="url(#ab)", stroke=INK, sw=3)
    for i in range(12):
        a = math.radians(i * 30)
        b += poly([(110, 130), (110 + 300 * math.cos(a - 0.12), 130 + 300 * math.sin(a - 0.12)),
                   (110 + 300 * math.cos(a + 0.12), 130 + 300 * math.sin(a + 0.12))], fill="#ffffff", op=0.18)
    b = g(b, extra=' clip-path="url(#ac)"')
    d += '<clipPath id="ac"><rect x="3" y="3" width="%s" height="%s" rx="22"/></clipPath>' % (w - 6, h - 6)
    b += rect(3, 3, w - 6, h - 6, 22, stroke=INK, sw=3)
    rd, rb = robot("ad", look=0.4)
    d += rd
    b += ellipse(110, 206, 62, 9, fill=INK, op=0.25)
    b += g(rb, tr="translate(46,68) scale(6.2)")
    d += lin("ap", [(0, GREEN[0]), (0.5, GREEN[1]), (1, GREEN[2])])
    b += rect(214, 70, 150, 100, 24, fill="url(#ap)", stroke=INK, sw=3)
    b += rect(226, 78, 126, 18, 9, fill="#ffffff", op=0.35)
    b += poly([(272, 94), (318, 120), (272, 146)], fill="#ffffff", stroke=INK, sw=3)
    for (cx, cy, r) in ((222, 40, 9), (360, 200, 7), (380, 40, 6), (200, 206, 5)):
        b += path(rounded_star(cx, cy, r, r * 0.45), fill="#ffffff", stroke=INK, sw=1.5)
    svg("adverts/reklama_lokalna.svg", w, h, b, d)
