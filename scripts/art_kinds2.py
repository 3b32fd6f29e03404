# Moving clouds, chimney and smoke, hung cloud, magnet, fan, slowing field.  Exec'd by draw_art.py.

# The fan in its 65 x 80 picture: the housing follows the body (the outline of its four pieces); it
# blows to the left at rotation 0, so its open face, with the turning blades seen from the side, is on
# the left and the motor on the right. `rot`: the blades' turn in degrees (an expression in a clip).
FAN_HULL = [(28, 1), (43, 1.5), (54, 10.5), (62, 27), (63, 47), (59, 61), (47, 75), (32, 79), (20, 76), (8, 65),
            (3, 52), (2, 34), (6, 19), (17, 5)]
FAN_FACE = (19, 40, 12, 33)  # centre, half-width and half-height of the open face


def fan_picture(rot, pfx="fh"):
    d = lin(pfx, [(0, STEEL[0]), (0.5, STEEL[1]), (1, STEEL[2])], 0, 0, 1, 1)
    b = poly(FAN_HULL, fill="url(#%s)" % pfx, stroke=INK, sw=2)
    b += circle(50, 40, 9, fill=STEEL[2], stroke=INK, sw=1.6) + circle(50, 40, 3.5, fill=STEEL[0], stroke=INK, sw=1)
    for y in (22, 58):
        b += line(41, y, 57, y + (3 if y > 40 else -3), stroke=INK, sw=1.2, op=0.4)
    cx, cy, rx, ry = FAN_FACE
    b += ellipse(cx, cy, rx + 2.5, ry + 2.5, fill=INK, op=0.9) + ellipse(cx, cy, rx, ry, fill="#dff6ff")
    blades = ""
    for a in (0, 120, 240):
        blades += g(path("M0,0 C8,-11 8,-25 0,-30 C-9,-25 -9,-10 0,0 Z", fill=BLUE[1], stroke=INK, sw=1.6),
                    tr="rotate(%s)" % rot)
        rot = rot.replace("}}", "+%d}}" % 120) if "{{" in rot else str(float(rot) + 120)
    blades += circle(0, 0, 5, fill=YEL[1], stroke=INK, sw=1.4)
    b += g(blades, tr="translate(%s,%s) scale(%s,1)" % (f(cx), f(cy), f(rx / 31.0)))
    b += ellipse(cx, cy, rx, ry, stroke=INK, sw=1.6)
    # an arrow on the body, pointing the way the air goes
    b += poly([(41, 33), (34, 40), (41, 47)], fill="#ffffff", stroke=INK, sw=1.2, op=0.9)
    return d, b


def draw_moving_clouds():
    # bobbing cloud: it only floats up and down, so no speed lines
    d, b = cloud_generic(135, 75, 2)
    svg("kinds/chmura_2.svg", 135, 75, b, d)
    # hung cloud, following its three pieces: body, right lobe, top bump
    circles = [(60, 45, 30), (30, 52, 22), (96, 46, 26), (118, 56, 11), (48, 18, 14)]
    d, b = cloud_body(135, 80, circles, [(8, 45, 116, 27, 10)])
    svg("kinds/chmura_podZaczep_1.svg", 135, 80, b, d)
    # a line 100 px long along x, laid by its top-left corner
    svg("kinds/linka3.svg", 100, 3, line(0, 1.5, 100, 1.5, stroke=INK, sw=1.6) + line(0, 1.5, 100, 1.5, stroke="#d9b36c", sw=0.8))
    # smoke cloud of the chimney
    d = ulin("sm", [(0, "#f4f4f4"), (1, "#b9bec6")], 0, 0, 0, 75)
    b = blob([(28, 44, 22), (55, 32, 26), (82, 44, 22), (55, 52, 20)], "url(#sm)")
    svg("kinds/chmuraKomin.svg", 110, 75, b, d)
    # chimney: a brick column drawn over its body, x 8 to 70 with the rounded top between y 6 and 16; the
    # smoke starts at (37.5, 12.5), so the sooty mouth sits there
    d = lin("br", [(0, "#e07050"), (0.5, "#c9553a"), (1, "#8f3420")], 0, 0, 1, 0)
    d += lin("bc", [(0, "#b9482f"), (1, "#7f2c1a")], 0, 0, 0, 1)
    column = "M8,366 L8,15 Q11,10.5 17,9 Q23,6.3 30,6 L48,6 Q55,6.3 61,9 Q67,11 70,16 L70,367 Z"
    b = path(column, fill="url(#br)", stroke=INK, sw=2.5)
    clip = '<clipPath id="kc"><path d="%s"/></clipPath>' % column
    mortar = ""
    for i, y in enumerate(range(44, 366, 16)):
        mortar += line(8, y, 70, y, stroke=INK, sw=1.2, op=0.35)
        for x in range(20 + (0 if i % 2 == 0 else 10), 70, 20):
            mortar += line(x, y, x, y + 16, stroke=INK, sw=1.2, op=0.3)
    # the cap: a darker band of brick under the rounded top, inside the column
    cap = rect(6, 4, 66, 26, 0, fill="url(#bc)") + line(8, 30, 70, 30, stroke=INK, sw=2)
    cap += line(11, 24, 67, 24, stroke="#ffffff", sw=1.5, op=0.3)
    b += g(mortar + cap, extra=' clip-path="url(#kc)"')
    b += path(column, stroke=INK, sw=2.5)
    b += ellipse(38.5, 11.5, 15, 3.6, fill="#2b2233", stroke=INK, sw=1.2)
    b += ellipse(38.5, 10.6, 11, 2, fill="#4a3a44", op=0.8)
    b += line(13, 36, 13, 360, stroke="#ffffff", sw=2, op=0.18)
    d += clip
    svg("kinds/komin.svg", 95, 375, b, d)


def draw_forces_more():
    d = ""
    b = magnet_icon(40, 48, 1.7)
    svg("kinds/magnes.svg", 80, 78, b)
    svg("kinds/magnes_obwodka_kropka.svg", 4, 4, circle(2, 2, 1.6, fill="#ffffff", op=0.85))
    dd, b = fan_picture(E("f*360/n/3"))
    svg("kinds/wiatrak_obrot_.svg", 65, 80, b, dd, frames=12)
    cx, cy, rx, ry = FAN_FACE
    b = ellipse(cx, cy, rx - 1, ry - 1, fill="#bfe6ff", op=E("0.35+0.1*sin(f/n*2*pi)"))
    b += ellipse(cx, cy, rx * 0.6, ry * 0.6, stroke="#ffffff", sw=2.5, op=0.5)
    svg("kinds/wiatrak_blur_.svg", 65, 80, b, frames=6)
    # wind arrow: points the way the fan blows (to the left at rotation 0)
    b = path("M8,6 H29", stroke="#ffffff", sw=3, op=0.9) + poly([(10, 1), (1, 6), (10, 11)], fill="#ffffff", op=0.9)
    svg("kinds/strzalka_wiatraka.svg", 30, 12, b)
    # lightning arrows of the magnet: a flickering bolt that flies along +y
    for name, glow, core in (("piorun_czerwony1_", RED[1], "#ffe2dc"), ("piorun_niebieski1_", BLUE[1], "#e2f3ff")):
        zig = "M%s,1 L%s,9 L%s,11 L%s,19 L%s,21 L8,31" % (E("8+2*sin(f*2.1)"), E("4-sin(f*1.3)"), E("11+sin(f*1.7)"),
                                                          E("5-sin(f*2.9)"), E("10+sin(f*2.3)"))
        b = path(zig, stroke=glow, sw=6, op=E("0.45+0.25*abs(sin(f*1.9))"))
        b += path(zig, stroke=core, sw=2.2)
        b += poly([(3, 26), (8, 32), (13, 26)], fill=core, stroke=glow, sw=1.2)
        svg("kinds/%s.svg" % name, 16, 33, b, frames=4)
    # the slowing field's core: a violet lens with an hourglass, in a bolted steel ring
    d = rad("sg", [(0, "#f4ecff"), (0.5, "#b995ff"), (1, "#6a3fc4")], 0.42, 0.38, 0.65)
    d += lin("sr", [(0, STEEL[0]), (0.5, STEEL[1]), (1, STEEL[2])])
    b = circle(30, 30, 27, fill="url(#sr)", stroke=INK, sw=2.2)
    b += circle(30, 30, 20, fill="url(#sg)", stroke=INK, sw=1.8)
    for a in range(45, 360, 90):
        r = math.radians(a)
        b += circle(30 + 23.5 * math.cos(r), 30 + 23.5 * math.sin(r), 1.8, fill=STEEL[0], stroke=INK, sw=1)
    glass = "M22,17 H38 Q38,25 31.2,30 Q38,35 38,43 H22 Q22,35 28.8,30 Q22,25 22,17 Z"
    b += path(glass, fill="#ffffff", stroke=INK, sw=1.6, op=0.9)
    b += poly([(25, 21), (35, 21), (30, 27)], fill=YEL[1], op=0.9) + poly([(30, 34), (35.5, 40.5), (24.5, 40.5)], fill=YEL[1], op=0.9)
    b += line(30, 27, 30, 34, stroke=YEL[2], sw=1.2)
    b += rect(20, 14.5, 20, 3.5, 1.5, fill=WOOD[1], stroke=INK, sw=1.2) + rect(20, 42, 20, 3.5, 1.5, fill=WOOD[1], stroke=INK, sw=1.2)
    b += ellipse(23, 20, 5, 2.5, fill="#ffffff", op=0.55, extra=' transform="rotate(-35 23 20)"')
    svg("kinds/Spowalniacz.svg", 60, 60, b, d)
    d = rad("ts", [(0, "#ffffff", 1), (0.5, "#d8c8ff", 0.6), (1, "#b89cff", 0)])
    svg("kinds/texture-spowalniacz2.svg", 16, 16, circle(8, 8, 8, fill="url(#ts)"), d)
