# Board pictures: sky (opaque, "tlo" layer), hills ("mid"), front decorations, hint arrows, kite.

def draw_board_backgrounds():
    W, H = 800, 480
    d = ulin("sk", [(0, "#3aa3ec"), (0.65, "#a8e0ff"), (1, "#e9f8ff")], 0, 0, 0, H)
    d += ulin("fh", [(0, "#b9dcef"), (1, "#9cc9e3")], 0, 330, 0, H)
    b = rect(0, 0, W, H, 0, fill="url(#sk)")
    import random
    R = random.Random(5)
    for i in range(5):
        cx, cy, s = 80 + i * 160 + R.uniform(-30, 30), R.uniform(50, 170), R.uniform(0.7, 1.1)
        b += g(blob([(0, 0, 22), (24, -8, 28), (52, 0, 20)], "#ffffff", stroke=None, rects=[(-10, 0, 70, 20, 10)]),
               tr="translate(%s,%s) scale(%s)" % (f(cx), f(cy), f(s)), op=0.7)
    # far hills, the same height at both edges so boards can tile the sky
    pts = ["M0,%s" % H]
    for i in range(41):
        x = W * i / 40.0
        pts.append("L%s,%s" % (f(x), f(380 - 28 * math.sin(x / W * 2 * math.pi * 2) - 12 * math.sin(x / W * 2 * math.pi * 5))))
    b += path(" ".join(pts) + " L%d,%d Z" % (W, H), fill="url(#fh)")
    svg("board/tlo_niebo.svg", W, H, b, d)
    # hills for the "mid" layer: whole periods across the width so tiles meet
    # seamlessly, and ground reaching well below the board for tall windows
    HH = 330
    d = ulin("h1", [(0, "#9be36a"), (0.45, "#3f9a30"), (1, "#347f28")], 0, 60, 0, HH)
    top = []
    for i in range(41):
        x = W * i / 40.0
        top.append("%s%s,%s" % ("M" if i == 0 else "L", f(x), f(90 - 40 * math.sin(x / W * 2 * math.pi * 2 + 0.4) - 14 * math.sin(x / W * 2 * math.pi * 4 + 0.4))))
    curve = " ".join(top)
    b = path(curve + " L800,%d L0,%d Z" % (HH, HH), fill="url(#h1)", stroke=None)
    b += path(curve, fill="none", stroke=INK, sw=2)
    for (x, y) in ((120, 110), (330, 150), (560, 120), (700, 160)):
        b += ellipse(x, y, 18, 6, fill="#ffffff", op=0.2)
    svg("board/wzgorza.svg", W, HH, b, d)
    # front decorations
    d = ulin("gr", [(0, "#8be055"), (1, "#3f9a30")], 0, 0, 0, 40)
    pts = "M0,40 " + " ".join("L%s,%s L%s,%s" % (f(x), f(14 if (x // 10) % 3 else 4), f(x + 5), f(24)) for x in range(0, 400, 10)) + " L400,40 Z"
    b = path(pts, fill="url(#gr)", stroke=INK, sw=1.6)
    svg("board/trawa.svg", 400, 40, b, d)
    b = blob([(22, 32, 18), (45, 22, 22), (70, 32, 17)], GREEN[1], rects=[(8, 30, 76, 18, 8)])
    b += ellipse(40, 16, 10, 5, fill="#ffffff", op=0.3)
    svg("board/krzak.svg", 92, 50, b)
    d = lin("tr", [(0, WOOD[1]), (1, WOOD[2])], 0, 0, 1, 0)
    b = path("M48,150 L52,80 Q40,70 30,72 Q46,66 54,72 L56,60 L62,60 L64,76 Q74,64 86,66 Q72,72 66,82 L70,150 Z", fill="url(#tr)", stroke=INK, sw=2)
    b += blob([(30, 50, 24), (56, 30, 30), (84, 48, 24), (58, 58, 24)], GREEN[1])
    b += ellipse(48, 22, 12, 6, fill="#ffffff", op=0.3)
    svg("board/drzewo.svg", 112, 152, b, d)


def draw_hint_arrows():
    up = [(20, 2), (38, 22), (27, 22), (27, 54), (13, 54), (13, 22), (2, 22)]
    b = poly(up, fill=YEL[1], stroke=INK, sw=3) + rect(17, 24, 4, 26, 2, fill="#ffffff", op=0.5)
    svg("board/Strzalka_1.svg", 40, 56, b)
    b = g(poly(up, fill=YEL[1], stroke=INK, sw=3) + rect(17, 24, 4, 26, 2, fill="#ffffff", op=0.5), tr="translate(56,0) rotate(90)")
    svg("board/Strzalka_2.svg", 56, 40, b)
    b = ""
    for x in (6, 30):
        pl = "M%d,8 L%d,30 L%d,52" % (x, x + 24, x)
        b += path(pl, stroke=INK, sw=14) + path(pl, stroke="#ffffff", sw=8)
    svg("board/StrzalkiZestaw.svg", 66, 60, b)


def draw_kite():
    d = lin("kt", [(0, "#ffe56a"), (1, RED[1])], 0, 0, 1, 1)
    b = poly([(1, 28), (28, 1), (55, 28), (28, 62)], fill="url(#kt)", stroke=INK, sw=2.5)
    b += line(1, 28, 55, 28, stroke=INK, sw=1.5, op=0.6) + line(28, 1, 28, 62, stroke=INK, sw=1.5, op=0.6)
    b += poly([(28, 1), (55, 28), (28, 28)], fill="#ffffff", op=0.25)
    svg("board/Latawiec.svg", 56, 64, b, d)
    svg("board/linkaLatawca.svg", 3, 177, line(1.5, 0, 1.5, 177, stroke="#ffffff", sw=1.4) + line(1.5, 0, 1.5, 177, stroke=INK, sw=0.6, op=0.5))
    wave = "M2,1 Q%s,15 2,30 Q%s,45 2,58" % (E("2+8*sin(f/n*2*pi)"), E("2-8*sin(f/n*2*pi)"))
    b = path(wave, stroke=INK, sw=4) + path(wave, stroke=RED[1], sw=2)
    for i, y in enumerate((16, 32, 48)):
        b += g(path("M-5,-3 L5,3 M5,-3 L-5,3", stroke=BLUE[1], sw=3), tr="translate(%s,%d)" % (E("3+%d*sin(f/n*2*pi+%d)" % (5, i)), y))
    svg("board/wstazka_latawca_.svg", 20, 60, g(b, tr="translate(6,0)"), d="", frames=12) if False else \
        svg("board/wstazka_latawca_.svg", 22, 60, g(b, tr="translate(6,0)"), frames=12)
