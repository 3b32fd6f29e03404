# In-game panels, battery, pick-ups, troubles hint.  Exec'd by draw_art.py.

PANEL = [(0, "#5fc0e8"), (1, "#2b84b8")]


def draw_side_panels():
    # right panel: the shop's backing, 135 x 480, rounded on its left side
    d = lin("pp", PANEL, 0, 0, 1, 0)
    b = path("M20,2 H135 V478 H20 Q4,478 4,462 V18 Q4,2 20,2 Z", fill="url(#pp)", stroke=INK, sw=2.5)
    b += path("M14,16 V464", stroke="#ffffff", sw=3, op=0.35)
    for y in range(30, 470, 36):
        b += circle(124, y, 2, fill="#ffffff", op=0.25)
    svg("panels/PanelPrawy_tlo.svg", 135, 480, b, d)
    d = lin("pl", PANEL, 1, 0, 0, 0)
    b = path("M0,2 H122 Q136,2 136,18 V462 Q136,478 122,478 H0 Z", fill="url(#pl)", stroke=INK, sw=2.5)
    b += path("M126,16 V464", stroke="#ffffff", sw=3, op=0.35)
    svg("panels/PanelLewy_tlo.svg", 138, 480, b, d)
    # the toggles: tabs with a chevron, 16 x 78. Placed with their centre 8
    # (small screens: x 1.4, 12) in from the edge they open from, their flat
    # side lies on it; they stay clear of the price coins of the shop's
    # holders; and 55 above the bottom edge (notch mode) they stay inside.
    for name, left in (("PanelPrawy_btn", True), ("PanelLewy_btn", False)):
        d = lin("tb", [(0, "#ffe56a"), (1, "#f2a900")])
        if left:
            outline = "M16,2 H12 Q2,2 2,12 V66 Q2,76 12,76 H16 Z"
            chev = [(11, 28), (5.5, 39), (11, 50)]
        else:
            outline = "M0,2 H4 Q14,2 14,12 V66 Q14,76 4,76 H0 Z"
            chev = [(5, 28), (10.5, 39), (5, 50)]
        b = path(outline, fill="url(#tb)", stroke=INK, sw=2.5)
        pl = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in chev)
        b += path(pl, stroke=INK, sw=5.5) + path(pl, stroke="#ffffff", sw=2.5)
        svg("panels/%s.svg" % name, 16, 78, b, d)
    b = rect(2, 1, 96, 4, 2, fill="#ffffff", op=0.5) + rect(2, 4, 96, 2, 1, fill=INK, op=0.3)
    svg("panels/PanelPrawy_rozdzielacz.svg", 100, 6, b)


def coin(cx, cy, rx, ry, th):
    d = lin("cn", [(0, "#fff4a8"), (0.5, YEL[1]), (1, "#d08a00")])
    b = ellipse(cx, cy + th, rx, ry, fill="#b87400", stroke=INK, sw=1.5)
    b += rect(cx - rx, cy, 2 * rx, th, 0, fill="#b87400")
    b += line(cx - rx, cy, cx - rx, cy + th, stroke=INK, sw=1.5) + line(cx + rx, cy, cx + rx, cy + th, stroke=INK, sw=1.5)
    b += ellipse(cx, cy, rx, ry, fill="url(#cn)", stroke=INK, sw=1.5)
    b += ellipse(cx, cy, rx * 0.6, ry * 0.55, stroke="#d08a00", sw=1.2)
    b += ellipse(cx - rx * 0.35, cy - ry * 0.3, rx * 0.25, ry * 0.2, fill="#ffffff", op=0.8)
    return d, b


def draw_panel_bits():
    # drawn in the right half of its picture: the shop's pile (pictures from x 54 to 76) then stands
    # right of the coin count centred on x 55 and left of the video icon, and a holder's price coins
    # (at x 0) in the holder's cut-out corner
    d, b = coin(16.5, 6, 6.5, 3.2, 2.5)
    svg("panels/moneta.svg", 24, 14, b, d)
    d = lin("pb", [(0, GREEN[0]), (1, GREEN[2])])
    b = circle(13, 13, 11.5, fill="url(#pb)", stroke=INK, sw=2)
    b += path("M13,6.5 V19.5 M6.5,13 H19.5", stroke=INK, sw=6) + path("M13,6.5 V19.5 M6.5,13 H19.5", stroke="#ffffff", sw=3)
    svg("panels/plus_btn.svg", 26, 26, b, d)
    # at x 107 of the open shop, whose box ends on the window's right edge: drawn from x 4 to 20 of its
    # 26, it stays 6 px inside the window, right of the coin pile
    b = g(rect(1.5, 2, 17, 16, 3, fill=RED[1], stroke=INK, sw=1.8) +
          poly([(18.5, 7), (24.5, 3.5), (24.5, 16.5), (18.5, 13)], fill=RED[1], stroke=INK, sw=1.8) +
          poly([(7, 6), (14, 10), (7, 14)], fill="#ffffff"), tr="translate(3.5,1.6) scale(0.66)")
    svg("panels/vid_ikonka.svg", 26, 20, b)
    # trash bin: open lid (up) and pressed (down)
    for name, lid_a, dy in (("Kosz_UP", -18, 0), ("Kosz_DOWN", 0, 3)):
        d = lin("kb", [(0, STEEL[0]), (1, STEEL[2])], 0, 0, 1, 0)
        b = g(path("M9,22 L13,58 H37 L41,22 Z", fill="url(#kb)", stroke=INK, sw=2.2)
              + "".join(line(x, 28, x + (x - 25) * 0.12, 53, stroke=INK, sw=1.6, op=0.5) for x in (18, 25, 32)),
              tr="translate(0,%d)" % dy)
        lid = rect(5, 14, 40, 6, 3, fill=STEEL[1], stroke=INK, sw=2) + rect(19, 9, 12, 6, 2.5, fill=STEEL[1], stroke=INK, sw=1.8)
        b += g(lid, tr="translate(0,%d) rotate(%d 8 18)" % (dy, lid_a))
        svg("panels/%s.svg" % name, 50, 62, b, d)


def draw_battery():
    # energy gauge: shell, fill (shown through a window x 3..163) and the terminal cap
    d = lin("bs", [(0, "#e8f4fa"), (1, "#9bb3c2")])
    b = rect(1.5, 1.5, 163, 31, 9, fill="url(#bs)", stroke=INK, sw=2.5)
    b += rect(6, 6, 154, 22, 6, fill="#3d4a5c", op=0.85)
    svg("panels/bateria_pusta.svg", 166, 34, b, d)
    d = lin("bf", [(0, "#c9ff8a"), (0.5, "#5fd12e"), (1, "#2e8a1a")])
    b = rect(3, 6, 157, 22, 6, fill="url(#bf)")
    for x in range(24, 160, 26):
        b += rect(x, 7, 2, 20, 1, fill="#ffffff", op=0.35)
    b += rect(8, 8, 146, 5, 2.5, fill="#ffffff", op=0.45)
    svg("panels/bateria_pelna.svg", 160, 34, b, d)
    d = lin("bc", [(0, STEEL[0]), (1, STEEL[2])])
    b = rect(164, 9, 10, 16, 3, fill="url(#bc)", stroke=INK, sw=2)
    b += rect(8, 4, 150, 4, 2, fill="#ffffff", op=0.5)
    b += rect(1.5, 1.5, 163, 31, 9, stroke=INK, sw=2.5)
    b += poly([(79, 9), (70, 18), (77, 18), (73, 26), (84, 15), (77, 15), (81, 9)], fill=YEL[1], stroke=INK, sw=1.3, op=0.9)
    svg("panels/bateria_czop.svg", 176, 34, b, d)


def battery_pickup(path_, flat):
    d, b = battery_body(flat)
    svg(path_, 30, 44, b, d)


def battery_body(flat):
    """The battery pick-up in a 30 x 44 frame: (defs, body)."""
    d = lin("pk", [(0, "#c9ff8a"), (1, "#2e8a1a")] if not flat else [(0, "#d8dde2"), (1, "#8d98a3")])
    b = ellipse(15, 42, 10, 2.5, fill=INK, op=0.2)
    b += rect(10.5, 1.5, 9, 5, 2, fill=STEEL[1], stroke=INK, sw=1.6)
    b += rect(3, 5, 24, 35, 6, fill="url(#pk)", stroke=INK, sw=2.2)
    b += rect(6, 8, 5, 28, 2.5, fill="#ffffff", op=0.45)
    bolt = [(17, 10), (10, 23), (15, 23), (12, 34), (21, 19), (16, 19), (19, 10)]
    b += poly(bolt, fill=YEL[1] if not flat else "#e6e6e6", stroke=INK, sw=1.5)
    if flat:
        b += path("M20,36 q4,-4 0,-8", stroke=INK, sw=1.5, op=0.5)
    return d, b


def heart_body():
    """The heart pick-up in a 34 x 32 frame: (defs, body)."""
    d = rad("hg", [(0, "#ffb3b3"), (0.5, RED[1]), (1, RED[2])], 0.35, 0.3, 0.75)
    heart = "M17,30 C6,22 1.5,16 1.5,10 C1.5,5 5.5,1.5 10,1.5 C13,1.5 15.5,3 17,6 C18.5,3 21,1.5 24,1.5 C28.5,1.5 32.5,5 32.5,10 C32.5,16 28,22 17,30 Z"
    b = path(heart, fill="url(#hg)", stroke=INK, sw=2.2)
    b += ellipse(9.5, 8.5, 4, 2.5, fill="#ffffff", op=0.75, extra=' transform="rotate(-35 9.5 8.5)"')
    return d, b


def draw_pickups():
    d, b = heart_body()
    svg("pickups/serce_czerwone.svg", 34, 32, b, d)
    battery_pickup("pickups/bateria.svg", False)
    battery_pickup("pickups/bateria_flat.svg", True)


def speech(w, h, tail_y, left_pad=18, fill="#ffffff"):
    """Speech bubble with its tail point at (0, tail_y)."""
    x0 = left_pad
    d = "M%s,%s L%s,%s Q%s,4 %s,4 H%s Q%s,4 %s,%s V%s Q%s,%s %s,%s H%s Q%s,%s %s,%s V%s Z" % (
        f(0), f(tail_y), f(x0), f(tail_y - 14), f(x0), f(x0 + 16), f(w - 20), f(w - 4), f(w - 4), f(20),
        f(h - 20), f(w - 4), f(h - 4), f(w - 20), f(h - 4), f(x0 + 16), f(x0), f(h - 4), f(x0), f(h - 20), f(tail_y + 12))
    return path(d, fill=INK, op=0.25, extra=' transform="translate(2,3)"') + path(d, fill=fill, stroke=INK, sw=2.5)


def wrap_text(lines, x, y0, size, dy=None, fill=INK, anchor="start"):
    dy = dy or size * 1.25
    return "".join(text(x, y0 + i * dy, s, size, fill=fill, stroke=None, anchor=anchor) for i, s in enumerate(lines))


def draw_troubles():
    # hint window with its close corner at x 530..605, y 0..25
    d = lin("tw", [(0, "#fffdf4"), (1, "#ffe9b8")])
    b = rect(4, 10, 596, 128, 18, fill="url(#tw)", stroke=INK, sw=3)
    rd, rb = robot("tr")
    d += rd
    b += g(rb, tr="translate(18,34) scale(3.4)")
    b += wrap_text(["Stuck? Try another force,", "move it, or turn it with the ring!"], 110, 52, 21)
    b += text(110, 116, "Tap the robot to kick it up.", 18, fill="#2b84b8", stroke=None, anchor="start")
    b += circle(577, 20, 17, fill=RED[1], stroke=INK, sw=2.5)
    b += path("M570,13 L584,27 M584,13 L570,27", stroke="#ffffff", sw=4)
    svg("panels/troubles.svg", 610, 142, b, d)


def draw_notice():
    # the small notice of the game (saves that fail): a cream slip with a warning sign
    d = lin("nt", [(0, "#fffdf4"), (1, "#ffe9b8")])
    b = rect(4, 7, 432, 52, 16, fill=INK, op=0.25)
    b += rect(3, 3, 432, 52, 16, fill="url(#nt)", stroke=INK, sw=2.5)
    b += circle(31, 29, 16, fill=ORANGE[1], stroke=INK, sw=2.2)
    b += path("M31,19 V31", stroke="#ffffff", sw=4.5) + circle(31, 37.5, 2.6, fill="#ffffff")
    svg("menu/komunikat_tlo.svg", 440, 62, b, d)
