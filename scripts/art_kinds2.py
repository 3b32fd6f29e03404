# Moving clouds, chimney and smoke, hung cloud, magnet, fan, slowing field.  Exec'd by draw_art.py.

def draw_moving_clouds():
    d, b = cloud_generic(135, 75, 2)
    b += "".join(line(4, y, 16, y, stroke="#ffffff", sw=2.5, op=0.8) for y in (30, 44))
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
    # chimney: a brick stack
    d = lin("br", [(0, "#e07050"), (0.5, "#c9553a"), (1, "#8f3420")], 0, 0, 1, 0)
    b = rect(12, 22, 71, 351, 3, fill="url(#br)", stroke=INK, sw=2.5) + rect(3, 4, 89, 22, 4, fill="#a8432c", stroke=INK, sw=2.5)
    for i, y in enumerate(range(40, 370, 16)):
        b += line(12, y, 83, y, stroke=INK, sw=1.2, op=0.35)
        off = 0 if i % 2 == 0 else 12
        for x in range(24 + off, 83, 24):
            b += line(x, y, x, y + 16, stroke=INK, sw=1.2, op=0.3)
    b += rect(8, 8, 79, 4, 2, fill="#ffffff", op=0.3)
    svg("kinds/komin.svg", 95, 375, b, d)


def draw_forces_more():
    d = ""
    b = magnet_icon(40, 48, 1.7)
    svg("kinds/magnes.svg", 80, 78, b)
    svg("kinds/magnes_obwodka_kropka.svg", 4, 4, circle(2, 2, 1.6, fill="#ffffff", op=0.85))
    # fan: turning blades; the blur clip lays a soft disc over them
    def fan(rot):
        b = rect(28.5, 44, 8, 28, 2, fill=STEEL[1], stroke=INK, sw=1.6) + rect(14, 70, 37, 8, 3, fill=STEEL[2], stroke=INK, sw=1.8)
        b += circle(32.5, 32, 30, fill="#dff6ff", stroke=INK, sw=2.2)
        for a in (0, 120, 240):
            b += g(path("M0,0 C7,-10 7,-22 0,-26 C-8,-22 -8,-9 0,0 Z", fill=BLUE[1], stroke=INK, sw=1.6), tr="translate(32.5,32) rotate(%s)" % rot)
            rot = rot.replace("}}", "+%d}}" % 120) if "{{" in rot else str(float(rot) + 120)
        b += circle(32.5, 32, 4.5, fill=YEL[1], stroke=INK, sw=1.4)
        return b
    svg("kinds/wiatrak_obrot_.svg", 65, 80, fan(E("f*360/n/3")), frames=12)
    b = circle(32.5, 32, 27, fill="#bfe6ff", op=E("0.35+0.1*sin(f/n*2*pi)")) + circle(32.5, 32, 18, stroke="#ffffff", sw=3, op=0.5)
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
