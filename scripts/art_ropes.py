# Ropes, chains and the crack.  Exec'd by draw_art.py.

def cord(name, c3):
    # 4 x 8: a twisted cord, stretched along its length by the connectors
    d = lin("c", [(0, c3[2]), (0.35, c3[0]), (0.65, c3[1]), (1, c3[2])], 0, 0, 1, 0)
    b = rect(0.4, 0, 3.2, 8, 0, fill=INK)
    b += rect(1, 0, 2, 8, 0, fill="url(#c)")
    b += line(1.2, 1.5, 2.8, 3.5, stroke=c3[2], sw=0.5, op=0.8) + line(1.2, 5.5, 2.8, 7.5, stroke=c3[2], sw=0.5, op=0.8)
    svg("ropes/%s.svg" % name, 4, 8, b, d)


def draw_ropes():
    cord("lacznik_zolty", YEL)
    cord("lacznik_brazowy", ("#e0b083", "#9c6b3c", "#5e3a1c"))
    cord("lacznik_niebieski", BLUE)
    # chain link seen face on, 9 x 12
    d = lin("ol", [(0, STEEL[0]), (0.5, STEEL[1]), (1, STEEL[2])], 0, 0, 1, 1)
    b = rect(1, 1, 7, 10, 3.5, stroke=INK, sw=2.2) + rect(1, 1, 7, 10, 3.5, stroke="url(#ol)", sw=1.2)
    svg("ropes/oczko_lancucha.svg", 9, 12, b, d)
    # the link between two eyes, seen edge on, 5 x 10
    d = lin("ll", [(0, STEEL[2]), (0.4, STEEL[0]), (1, STEEL[2])], 0, 0, 1, 0)
    b = rect(1, -1, 3, 12, 1.5, fill="url(#ll)", stroke=INK, sw=1)
    svg("ropes/lacznik_lancucha.svg", 5, 10, b, d)
    # steel cable of the beams, 3 x 25
    d = lin("li", [(0, "#3c4450"), (0.45, "#c7d0da"), (1, "#3c4450")], 0, 0, 1, 0)
    b = rect(0, 0, 3, 25, 0, fill="url(#li)")
    for y in range(2, 25, 5):
        b += line(0.3, y, 2.7, y + 2, stroke="#2b3038", sw=0.5, op=0.7)
    svg("ropes/lina.svg", 3, 25, b, d)
    # the crack where a joint broke: torn fibres fly out and fade, 24 x 24
    b = circle(12, 12, E("2 + 7 * t"), fill="#fff6d8", op=E("0.9 * (1 - t)"))
    for i in range(7):
        a = i * 2 * math.pi / 7 + 0.3
        c, s = math.cos(a), math.sin(a)
        b += ('<line x1="{{12 + %s * (2 + 6 * t)}}" y1="{{12 + %s * (2 + 6 * t)}}" '
              'x2="{{12 + %s * (5 + 7 * t)}}" y2="{{12 + %s * (5 + 7 * t)}}" stroke="%s" stroke-width="1.6" '
              'stroke-linecap="round" opacity="{{1 - t}}"/>') % (f(c), f(s), f(c), f(s), INK if i % 2 else "#d99b00")
    b += circle(12, 12, E("1.5 * (1 - t)"), fill="#ffffff")
    svg("ropes/pekniecie_.svg", 24, 24, b, frames=8)
