# Moving clouds, chimney and smoke, hung cloud, magnet, fan, slowing-field particle.  Exec'd by draw_art.py.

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
    b = path("M1,6 H22", stroke="#ffffff", sw=3, op=0.9) + poly([(20, 1), (29, 6), (20, 11)], fill="#ffffff", op=0.9)
    svg("kinds/strzalka_wiatraka.svg", 30, 12, b)
    d = rad("ts", [(0, "#ffffff", 1), (0.5, "#d8c8ff", 0.6), (1, "#b89cff", 0)])
    svg("kinds/texture-spowalniacz2.svg", 16, 16, circle(8, 8, 8, fill="url(#ts)"), d)
