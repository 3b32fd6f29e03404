# Menu screens: background, title, buttons, bubbles, settings, set cards, level buttons, gallery.

def hills_scene(W, H, seed=3, night=False):
    """Sky with clouds and rolling hills, W x H."""
    sky = [(0, "#3aa3ec"), (0.6, "#9fdcff"), (1, "#e9f8ff")] if not night else [(0, "#1b2350"), (0.6, "#3b4a8f"), (1, "#8a7fc0")]
    d = ulin("sk", sky, 0, 0, 0, H)
    d += ulin("h1", [(0, "#9be36a"), (1, "#4fae3a")], 0, H * 0.55, 0, H)
    d += ulin("h2", [(0, "#6fcf4a"), (1, "#2f8a2a")], 0, H * 0.7, 0, H)
    b = rect(0, 0, W, H, 0, fill="url(#sk)")
    import random
    R = random.Random(seed)
    for i in range(int(W / 180) + 1):
        cx, cy, s = R.uniform(0, W), R.uniform(H * 0.08, H * 0.4), R.uniform(0.6, 1.2)
        b += g(blob([(0, 0, 22), (24, -8, 28), (52, 0, 20)], "#ffffff", stroke=None, rects=[(-10, 0, 70, 20, 10)]),
               tr="translate(%s,%s) scale(%s)" % (f(cx), f(cy), f(s)), op=0.75)
    def ridge(y, amp, k, ph):
        pts = ["M0,%s" % f(H)]
        for i in range(0, 41):
            x = W * i / 40.0
            pts.append("L%s,%s" % (f(x), f(y - amp * math.sin(x / W * math.pi * k + ph) - amp * 0.4 * math.sin(x / W * math.pi * k * 2.3 + ph))))
        pts.append("L%s,%s Z" % (f(W), f(H)))
        return " ".join(pts)
    b += path(ridge(H * 0.72, H * 0.07, 3, 0.5), fill="url(#h1)", stroke=INK, sw=2)
    b += path(ridge(H * 0.86, H * 0.05, 4, 2.0), fill="url(#h2)", stroke=INK, sw=2)
    return d, b


def draw_menu_background():
    d, b = hills_scene(935, 500, 7)
    b += circle(800, 90, 46, fill="#fff2a0", op=0.9) + circle(800, 90, 64, fill="#fff2a0", op=0.25)
    svg("menu/tlo_glowne_lewa.svg", 468, 500, b, d, view=(0, 0))
    svg("menu/tlo_glowne_prawa.svg", 467, 500, b, d, view=(468, 0))


def draw_title():
    rd, rb = robot("tt")
    b = ellipse(130, 222, 80, 8, fill=INK, op=0.2)
    b += g(rb, tr="translate(30,20) scale(9.5)")
    b += path("M130,22 V4", stroke=INK, sw=3) + circle(130, 6, 6, fill=RED[1], stroke=INK, sw=2)
    svg("menu/FRONT_lewa.svg", 260, 232, b, rd)
    b = text(205, 118, "Gizmaro", 78, fill=YEL[1], stroke=INK, sw=13)
    b += text(205, 118, "Gizmaro", 78, fill=YEL[1], stroke="#ffffff", sw=3)
    b += text(205, 170, "a physics puzzle", 28, fill="#ffffff", stroke=INK, sw=6)
    svg("menu/FRONT_prawa.svg", 410, 232, b)


def big_btn(name, c3, icon):
    w, h = 150, 110
    d = lin("mb", [(0, c3[0]), (0.5, c3[1]), (1, c3[2])])
    b = rect(4, 8, w - 8, h - 10, 26, fill=INK, op=0.35)
    b += rect(4, 3, w - 8, h - 10, 26, fill="url(#mb)", stroke=INK, sw=3)
    b += rect(18, 10, w - 36, 20, 10, fill="#ffffff", op=0.35)
    b += icon
    svg("menu/%s.svg" % name, w, h, b, d)


def draw_menu_buttons():
    big_btn("PLAY_main", GREEN, ic_play(78, 52, 32))
    # boss: a grumpy big robot face
    boss = circle(75, 54, 32, fill=STEEL[1], stroke=INK, sw=3) + rect(52, 40, 46, 16, 6, fill=RED[1], stroke=INK, sw=2)
    boss += path("M56,38 L72,45 M94,38 L78,45", stroke=INK, sw=3.5) + rect(60, 66, 30, 8, 2, fill=INK)
    big_btn("BOSSES_main", RED, boss)
    obst = g(blob([(0, 0, 14), (18, -6, 18), (36, 0, 13)], "#ffffff", rects=[(-8, 0, 52, 13, 6)]), tr="translate(50,40)")
    obst += rect(40, 62, 70, 16, 4, fill=YEL[1], stroke=INK, sw=2.2)
    big_btn("OBSTACLES_main", BLUE, obst)
    for name, word in (("play_podpis", "PLAY"), ("bosses_podpis", "BOSSES"), ("obstacles_podpis", "OBSTACLES")):
        svg("menu/%s.svg" % name, 180, 34, text(90, 27, word, 26, fill="#ffffff", sw=6))
    d = rad("gb", [(0, "#fff7b0"), (0.5, YEL[1]), (1, "#e08a00")], 0.45, 0.4, 0.6)
    b = path(rounded_star(50, 52, 47, 24), fill="url(#gb)", stroke=INK, sw=3)
    # a dark disc under the white star total
    b += circle(50, 51, 21, fill=ORANGE[2], stroke=INK, sw=2)
    b += ellipse(50, 41, 12, 5, fill="#ffffff", op=0.2)
    svg("menu/gwiazdka_punktyFront.svg", 100, 100, b, d)


def pill(name, w, h, c3, inner):
    d = lin("pl", [(0, c3[0]), (1, c3[2])])
    b = rect(2, 2, w - 4, h - 5, (h - 5) / 2, fill="url(#pl)", stroke=INK, sw=2.5)
    b += ellipse(w / 2, h * 0.28, w * 0.34, h * 0.1, fill="#ffffff", op=0.4) + inner
    svg(name, w, h, b, d)


def tick(cx, cy, s):
    pl = "M%s,%s L%s,%s L%s,%s" % (f(cx - 9 * s), f(cy), f(cx - 3 * s), f(cy + 7 * s), f(cx + 10 * s), f(cy - 8 * s))
    return path(pl, stroke=INK, sw=8 * s) + path(pl, stroke="#ffffff", sw=4 * s)


def cross(cx, cy, s):
    pl = "M%s,%s L%s,%s M%s,%s L%s,%s" % (f(cx - 8 * s), f(cy - 8 * s), f(cx + 8 * s), f(cy + 8 * s), f(cx + 8 * s), f(cy - 8 * s), f(cx - 8 * s), f(cy + 8 * s))
    return path(pl, stroke=INK, sw=8 * s) + path(pl, stroke="#ffffff", sw=4 * s)


def draw_bubble_bits():
    pill("menu/privacyPolicy_btn.svg", 110, 42, GREEN, text(55, 27, "Accept", 18, fill="#ffffff", sw=4))
    svg("menu/privacyPolicy_link.svg", 150, 24, text(75, 16, "privacy policy", 15, fill="#1b6fd1", stroke=None) +
        line(14, 20, 136, 20, stroke="#1b6fd1", sw=1.5))
    pill("menu/notch_yes.svg", 70, 40, GREEN, tick(35, 19, 1))
    pill("menu/notch_no.svg", 70, 40, RED, cross(35, 19, 0.9))


def draw_settings():
    d = lin("tr", [(0, "#2d5d74"), (1, "#4f8eab")])
    b = rect(2, 6, 136, 14, 7, fill="url(#tr)", stroke=INK, sw=2.2) + rect(8, 9, 124, 3, 1.5, fill="#ffffff", op=0.3)
    svg("menu/tlo_vol_slider.svg", 140, 26, b, d)
    d = lin("kn", [(0, "#ffe56a"), (1, "#f2a900")])
    b = rect(3, 2, 22, 30, 8, fill="url(#kn)", stroke=INK, sw=2.5) + line(10, 11, 10, 23, stroke=INK, sw=1.5, op=0.5) + \
        line(14, 11, 14, 23, stroke=INK, sw=1.5, op=0.5) + line(18, 11, 18, 23, stroke=INK, sw=1.5, op=0.5)
    svg("menu/vol_slider_btn.svg", 28, 34, b, d)
    globe = circle(0, 0, 12, fill=TEAL[0], stroke=INK, sw=2) + ellipse(0, 0, 5, 12, stroke=INK, sw=1.5) + line(-12, 0, 12, 0, stroke=INK, sw=1.5)
    pill("menu/visit_www_btn.svg", 110, 46, BLUE, g(globe, tr="translate(38,21)") + ic_arrow(72, 21, 13))
    for name, on in (("notch_tick_YES", True), ("notch_tick_NO", False)):
        b = rect(3, 3, 38, 38, 9, fill="#ffffff", stroke=INK, sw=3)
        if on:
            b += tick(22, 21, 1.3)
            b = b.replace('stroke="#ffffff" stroke-width="5.2"', 'stroke="%s" stroke-width="5.2"' % GREEN[1])
        svg("menu/%s.svg" % name, 44, 44, b)
    for name, left in (("Prev3_btn", True), ("Next3_btn", False)):
        d = lin("ar", [(0, "#ffe56a"), (1, "#f2a900")])
        pts = [(58, 6), (58, 78), (6, 42)] if left else [(6, 6), (6, 78), (58, 42)]
        b = poly(pts, fill="url(#ar)", stroke=INK, sw=3.5)
        b += poly([(p[0] * 0.6 + (32 if left else 12) * 0.4, p[1] * 0.6 + 42 * 0.4) for p in pts], fill="#ffffff", op=0.3)
        svg("menu/%s.svg" % name, 64, 84, b, d)


def draw_set_cards():
    for i, (night, c3, title) in enumerate(((False, TEAL, "Sunny Hills"), (False, ORANGE, "Windy Peaks"), (True, BLUE, "Star Night"))):
        w, h = 225, 430
        d, scene = hills_scene(205, 300, 11 + i, night)
        d += lin("cd", [(0, c3[0]), (1, c3[2])])
        b = rect(2, 2, w - 4, h - 4, 20, fill="url(#cd)", stroke=INK, sw=3)
        b += '<clipPath id="cc"><rect x="10" y="10" width="205" height="300" rx="14"/></clipPath>'
        b += g(g(scene, tr="translate(10,10)"), extra=' clip-path="url(#cc)"')
        b += rect(10, 10, 205, 300, 14, stroke=INK, sw=2.5)
        rd, rb = robot("c%d" % i)
        d += rd
        b += g(rb, tr="translate(80,150) scale(3.1)")
        b += text(112, 50, title, 26, fill="#ffffff", sw=6)
        b += text(28, 60, "", 10)
        b += rect(20, 330, 185, 86, 14, fill="#ffffff", op=0.35, stroke=INK, sw=2)
        b += path(rounded_star(112, 58 + 0, 0, 0), fill="none")
        svg("menu/karta_set_%d.svg" % (i + 1), w, h, b, d)


def draw_level_buttons():
    w, h = 110, 106
    def face(extra="", c3=TEAL):
        d = lin("lv", [(0, c3[0]), (0.5, c3[1]), (1, c3[2])])
        b = rect(3, 7, w - 6, h - 9, 20, fill=INK, op=0.35)
        b += rect(3, 3, w - 6, h - 9, 20, fill="url(#lv)", stroke=INK, sw=3)
        b += rect(14, 9, w - 28, 16, 8, fill="#ffffff", op=0.35)
        return d, b + extra
    d, b = face()
    svg("menu/wyborPlanszy_btn.svg", w, h, b, d)
    badge = circle(90, 82, 15, fill=YEL[1], stroke=INK, sw=2.5) + glove("translate(79,68) scale(0.42)")
    d, b = face(badge, GREEN)
    svg("menu/wyborPlanszy_manual_btn.svg", w, h, b, d)
    sd, sb = spring_parts()
    badge = circle(90, 82, 16, fill="#ffffff", stroke=INK, sw=2.5) + g(sb, tr="translate(76,70) scale(0.24)")
    d, b = face(badge, ORANGE)
    svg("menu/wyborPlanszy_newForce_btn.svg", w, h, b, d + sd)
    badge = path(rounded_star(90, 82, 17, 8), fill=YEL[1], stroke=INK, sw=2.2)
    d, b = face(badge, BLUE)
    svg("menu/wyborPlanszy_newElement_btn.svg", w, h, b, d)
    svg("menu/klodka.svg", 40, 46, padlock(20, 27, 1))


def padlock(cx, cy, s):
    b = path("M%s,%s V%s a%s,%s 0 0 1 %s,0 V%s" % (f(cx - 10 * s), f(cy - 4 * s), f(cy - 12 * s), f(10 * s), f(10 * s), f(20 * s), f(cy - 4 * s)),
             stroke=INK, sw=8 * s)
    b += path("M%s,%s V%s a%s,%s 0 0 1 %s,0 V%s" % (f(cx - 10 * s), f(cy - 4 * s), f(cy - 12 * s), f(10 * s), f(10 * s), f(20 * s), f(cy - 4 * s)),
              stroke=STEEL[1], sw=4 * s)
    b += rect(cx - 16 * s, cy - 5 * s, 32 * s, 22 * s, 5 * s, fill=YEL[1], stroke=INK, sw=2.5 * s)
    b += circle(cx, cy + 4 * s, 3.5 * s, fill=INK) + rect(cx - 1.5 * s, cy + 4 * s, 3 * s, 8 * s, 1, fill=INK)
    return b


def draw_gallery():
    w, h = 225, 300
    def card(name, title, art, c3=TEAL):
        d = lin("gc", [(0, c3[0]), (1, c3[2])]) + ulin("gs", [(0, "#7cc8f5"), (1, "#dff4ff")], 0, 20, 0, 230)
        b = rect(2, 2, w - 4, h - 4, 20, fill="url(#gc)", stroke=INK, sw=3)
        b += rect(14, 14, w - 28, 210, 14, fill="url(#gs)", stroke=INK, sw=2.5)
        b += art
        b += text(w / 2, 262, title, 24 if len(title) < 12 else 19, fill="#ffffff", sw=5)
        svg("gallery/%s.svg" % name, w, h, b, d)
    def balloon(cx, cy, r, col, face=False, helmet=False):
        b = line(cx, cy + r, cx + 4, cy + r + 50, stroke=INK, sw=1.5)
        b += ellipse(cx, cy, r * 0.85, r, fill=col, stroke=INK, sw=2.5)
        b += poly([(cx - 5, cy + r + 5), (cx + 5, cy + r + 5), (cx, cy + r - 2)], fill=col, stroke=INK, sw=2)
        b += ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.2, r * 0.3, fill="#ffffff", op=0.6)
        if face:
            b += circle(cx - r * 0.3, cy - r * 0.05, r * 0.1, fill=INK) + circle(cx + r * 0.3, cy - r * 0.05, r * 0.1, fill=INK)
            b += path("M%s,%s Q%s,%s %s,%s" % (f(cx - r * 0.35), f(cy + r * 0.3), f(cx), f(cy + r * 0.6), f(cx + r * 0.35), f(cy + r * 0.3)), stroke=INK, sw=2.5)
        if helmet:
            b += path("M%s,%s A%s,%s 0 0 1 %s,%s Z" % (f(cx - r * 0.85), f(cy - r * 0.1), f(r * 0.85), f(r * 0.9), f(cx + r * 0.85), f(cy - r * 0.1)),
                      fill=STEEL[1], stroke=INK, sw=2.5)
            b += rect(cx - r * 0.6, cy - r * 0.25, r * 1.2, r * 0.14, 2, fill=INK)
            b += path("M%s,%s V%s" % (f(cx), f(cy - r * 1.0), f(cy - r * 1.4)), stroke=RED[1], sw=6)
        return b
    card("KARTA_balloons", "Balloons", balloon(80, 90, 32, RED[1]) + balloon(145, 80, 30, GREEN[1]) + balloon(112, 120, 26, BLUE[1]))
    # the bobbing cloud as its board shows it, floating up and down on the spot
    cd, cb = cloud_generic(135, 75, 2)
    cl = g(cb, tr="translate(45,35) scale(1)", op=0.35) + g(cb, tr="translate(45,85)")
    for y0, y1 in ((62, 42), (152, 172)):
        cl += path("M112,%d V%d" % (y0, y1), stroke=INK, sw=6) + path("M112,%d V%d" % (y0, y1), stroke="#ffffff", sw=3)
        k = -1 if y1 < y0 else 1
        cl += poly([(104, y1), (120, y1), (112, y1 + 9 * k)], fill="#ffffff", stroke=INK, sw=2)
    card("KARTA_hustling_cloud", "Hustling cloud", "<defs>%s</defs>" % cd + cl)
    # the bear balloons hold their load by a chain of eyes
    def bear(cx, cy, helmet, pfx):
        bd, bb = bear_face(cx, cy, BROWN, pfx)
        out = "<defs>%s</defs>" % bd
        chain = ""
        for i in range(4):
            y = cy + 44 + i * 17
            chain += ellipse(cx, y, 5, 8.5, stroke=INK, sw=4.5) + ellipse(cx, y, 5, 8.5, stroke=STEEL[1], sw=2.2)
        out += poly([(cx - 6, cy + 35), (cx + 6, cy + 35), (cx, cy + 25)], fill=BROWN[2], stroke=INK, sw=1.6)
        out += bb
        if helmet:
            out += "<defs>%s</defs>" % lin(pfx + "h", [(0, STEEL[0]), (0.5, STEEL[1]), (1, STEEL[2])], 0, 0, 0, 1)
            out += path("M%s,%s C%s,%s %s,%s %s,%s Z" % (f(cx - 25.5), f(cy - 12), f(cx - 25.5), f(cy - 30), f(cx + 25.5),
                                                       f(cy - 30), f(cx + 25.5), f(cy - 12)), fill="url(#%sh)" % pfx, stroke=INK, sw=2)
            out += rect(cx - 28.5, cy - 14, 57, 6, 3, fill=STEEL[1], stroke=INK, sw=1.6)
            for rx in (-21.5, 0, 21.5):
                out += circle(cx + rx, cy - 11, 1.3, fill=STEEL[0], stroke=INK, sw=0.7)
        box = rect(cx - 20, cy + 108, 40, 42, 4, fill=STEEL[1] if helmet else WOOD[1], stroke=INK, sw=2.5)
        box += line(cx - 20, cy + 108, cx + 20, cy + 150, stroke=INK, sw=2, op=0.5)
        box += line(cx + 20, cy + 108, cx - 20, cy + 150, stroke=INK, sw=2, op=0.5)
        return chain + box + g(out, tr="translate(%s,%s) scale(1.3) translate(%s,%s)" % (f(cx), f(cy), f(-cx), f(-cy)))
    card("KARTA_cheerful_balloon", "Cheerful balloon", bear(112, 62, False, "cb"), ORANGE)
    # the elbows: a long run that bends down, and its mirror
    ed, eb = long_elbow(False, "ka")
    ed2, eb2 = long_elbow(True, "kb")
    pipes = "<defs>%s%s</defs>" % (ed, ed2)
    pipes += g(eb, tr="translate(18,40) scale(0.95)") + g(eb2, tr="translate(110,105) scale(0.95)")
    card("KARTA_yellow_pipes", "Yellow pipes", pipes, YEL)
    # the chimney as it stands on its boards: a brick column, its smoke leaving the mouth on top
    ch = rect(82, 84, 56, 130, 3, fill="#c9553a", stroke=INK, sw=2.5) + rect(82, 84, 56, 20, 3, fill="#8f3420", stroke=INK, sw=2.5)
    ch += ellipse(110, 88, 15, 3.5, fill=INK)
    for y in range(118, 210, 16):
        ch += line(82, y, 138, y, stroke=INK, sw=1.2, op=0.4)
    ch += blob([(112, 66, 14), (126, 48, 18), (146, 32, 15)], "#e6ecf2", stroke=INK, sw=2)
    card("KARTA_chimney", "Chimney", ch, RED)
    para = path("M50,90 A62,48 0 0 1 174,90 Q143,78 112,90 Q81,78 50,90 Z", fill=RED[1], stroke=INK, sw=2.5)
    para += path("M112,42 V90", stroke="#ffffff", sw=3, op=0.6)
    para += line(50, 90, 100, 160, stroke=INK, sw=1.5) + line(174, 90, 124, 160, stroke=INK, sw=1.5) + line(112, 90, 112, 160, stroke=INK, sw=1.5)
    para += rect(96, 158, 32, 30, 3, fill=WOOD[1], stroke=INK, sw=2.5)
    card("KARTA_parachute", "Parachute", para)
    card("KARTA_knight_balloon", "Knight balloon", bear(112, 64, True, "kn"), BLUE)
    # the TNT stick as its boards show it, hanging by its eye
    td, tb = tnt_stick()
    tnt = "<defs>%s</defs>" % td
    tnt += circle(112, 46, 7, stroke=INK, sw=5) + circle(112, 46, 7, stroke=STEEL[0], sw=2.4)
    tnt += g(tb, tr="translate(112,52) scale(2.6) translate(-17.5,0)")
    card("KARTA_tnt", "TNT", tnt, RED)
    beam = "<defs>%s</defs>" % lin("bm", [(0, STEEL[0]), (0.5, STEEL[1]), (1, STEEL[2])])
    beam += g(rect(0, 0, 170, 28, 3, fill="url(#bm)", stroke=INK, sw=2.5) +
              "".join(poly([(8 + i * 32, 4), (20 + i * 32, 4), (36 + i * 32, 24), (24 + i * 32, 24)], fill=INK, op=0.25) for i in range(5)) +
              "".join(circle(6 + i * 158, 14, 3, fill=STEEL[0], stroke=INK, sw=1.3) for i in range(2)), tr="translate(27,105) rotate(-12 85 14)")
    card("KARTA_steel_beam", "Steel beam", beam)
    bomb = circle(110, 125, 42, fill="#3d4a5c", stroke=INK, sw=3) + ellipse(95, 108, 12, 8, fill="#ffffff", op=0.4)
    bomb += rect(100, 76, 20, 12, 3, fill=STEEL[1], stroke=INK, sw=2) + path("M110,76 Q116,56 134,54", stroke=INK, sw=3)
    bomb += path(rounded_star(137, 52, 11, 5, 8), fill=YEL[1], stroke=INK, sw=1.5)
    card("KARTA_bomb", "Bomb", bomb)
    b = rect(2, 2, w - 4, h - 4, 20, fill="#2b2233", op=0.55) + padlock(112, 130, 2.6)
    svg("gallery/obstacles_klodka.svg", w, h, b)
