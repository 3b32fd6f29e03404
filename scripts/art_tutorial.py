# Tutorial bubbles, texts, markers, hands; intro balloon.  Exec'd by draw_art.py.

GLOVE = ("M14,44 C8,40 4,33 6,29 C8,26 12,28 15,32 L15,10 C15,6 21,6 21,10 L21,26 C21,22 27,22 27,26 "
         "L27,28 C27,24 33,24 33,28 L33,30 C33,27 39,27 39,31 L39,44 C39,52 34,58 26,58 L22,58 C18,58 16,52 14,44 Z")


# Width of the bubbles of steps 3 to 6 (and of the wide-board hint and the privacy question): placed at x 300
# they end short of the open shop (133 wide) on an 800-wide window; the big one ends there on a small screen.
DYMEK2_W = 360
DYMEK2_BIG_W = 372


def glove(tr, op=None):
    b = path(GLOVE, fill="#ffffff", stroke=INK, sw=2.4)
    b += path("M21,27 V36 M27,29 V37 M33,31 V38", stroke=INK, sw=1.4, op=0.6)
    b += rect(16, 55, 22, 8, 3, fill=TEAL[1], stroke=INK, sw=2)
    return g(b, tr=tr, op=op)


def bubble_face(x, y, s, pfx):
    d, b = robot(pfx)
    return d, g(b, tr="translate(%s,%s) scale(%s)" % (f(x), f(y), f(s)))


def draw_bubbles():
    texts = {"Dymek1": ["Hi! I'm Gizmaro.", "Help me get", "back home!"],
             "Dymek3": ["Forces help me", "move around.", "Let's use one!"]}
    for name, lines in texts.items():
        for suffix, k in (("", 1.0), ("_big", 1.2)):
            w, h = 360 * k, 210 * k
            d, face = bubble_face(22 * k, 50 * k, 3.6 * k, "df")
            b = speech(w, h, 95 * k) + face
            b += wrap_text(lines, 225 * k, 52 * k, 23 * k, fill=INK, anchor="middle")
            svg("tutorial/%s%s.svg" % (name, suffix), w, h, b, d)
    # steps 3 to 6 speak while the shop is open
    for suffix, k in (("", 1.0), ("_big", 1.25)):
        w, h = (DYMEK2_BIG_W if suffix else DYMEK2_W), 215 * k
        d, face = bubble_face(26 * k, 62 * k, 3.8 * k, "dm")
        b = speech(w, h, 90 * k) + face
        svg("tutorial/dymek2%s.svg" % suffix, w, h, b, d)
    # the notch question bubble (answers are buttons laid over it at y 86)
    d, face = bubble_face(24, 34, 3.2, "dn")
    b = speech(330, 150, 80) + face
    b += wrap_text(["Does your screen", "have a notch?"], 210, 40, 21, anchor="middle")
    svg("menu/dymek_notch.svg", 330, 150, b, d)


def text_block(name, lines, w, h, size, col=INK):
    n = len(lines)
    dy = size * 1.22
    y0 = h / 2 - (n - 1) * dy / 2 + size * 0.36
    b = "".join(text(w / 2, y0 + i * dy, s, size, fill=col, stroke=None) for i, s in enumerate(lines))
    svg(name, w, h, b)


def manual_text_places():
    """Where the game places each text in its bubble, read from the game's own table."""
    import re
    src = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "elementy", "manual", "MiejscaTekstow.h")
    rows = re.findall(r'\{"(manual_tekst_\d+)", ([\d.]+), ([\d.]+), ([\d.]+), ([\d.]+)\}', open(src).read())
    num = lambda v: float(v) if "." in v else int(v)
    return {n: ((num(x), num(y)), (num(bx), num(by))) for n, x, y, bx, by in rows}


def draw_manual_texts():
    # each block starts where its bubble places it and fills the bubble to
    # its right edge, its lines centred there
    texts = {"manual_tekst_1": (["Open the", "force panel!"], ["Open the", "force panel!"]),
             "manual_tekst_2": (["Drag the spring", "onto the board."], ["Drag the", "spring onto", "the board."]),
             "manual_tekst_3": (["Drop it on", "the spot,", "then tap it!"], ["Drop it on", "the spot,", "then tap it!"]),
             "manual_tekst_4": (["Ready?", "Now press", "Start!"], ["Ready?", "Now press", "Start!"])}
    places = manual_text_places()
    assert sorted(places) == sorted(texts), "the game's text places and the texts name the same texts"
    for name, (lines, big_lines) in texts.items():
        (x, y), (bx, by) = places[name]
        text_block("tutorial/%s.svg" % name, lines, DYMEK2_W - 12 - x, 2 * (118 - y), 21)
        text_block("tutorial/%s_big.svg" % name, big_lines, DYMEK2_BIG_W - 10 - bx, 2 * (148 - by), 24)
    text_block("tutorial/manual_tekst_6.svg", ["This board is big!", "Drag it with your", "finger to look", "around."], DYMEK2_W - 12 - 120, 140, 21)
    text_block("menu/privacyPolicy_txt.svg", ["Please accept our privacy", "policy to start playing."], DYMEK2_W - 12 - 120, 48, 15)
    # end pictures of the first board
    svg("tutorial/collect_these.svg", 210, 36, text(105, 27, "Collect these!", 24, fill=YEL[1]))
    # the points of the two pick-ups, each beside a small picture of its pick-up
    hd, hb = heart_body()
    svg("tutorial/500pts.svg", 96, 36, g(hb, tr="translate(2,4) scale(0.85)") + text(35, 27, "500", 24, fill="#ff6b6b", anchor="start"), hd)
    bd, bb = battery_body(False)
    svg("tutorial/2000pts.svg", 118, 36, g(bb, tr="translate(14,0) scale(0.72)") + text(40, 27, "2000", 24, fill=GREEN[1], anchor="start"), bd)
    # the home label: two lines left of the V of pipes, an arrow to the hole
    b = text(60, 24, "Gizmaro's", 21, fill=TEAL[0]) + text(60, 48, "home", 21, fill=TEAL[0])
    arc = "M104,40 Q128,58 150,42"
    b += path(arc, stroke=INK, sw=7) + path(arc, stroke="#ffffff", sw=3.5)
    b += poly([(146, 33), (162, 38), (151, 51)], fill="#ffffff", stroke=INK, sw=2.2)
    svg("tutorial/quarrosHome.svg", 168, 64, b)
    for suffix, k in (("", 1.0), ("_big", 1.25)):
        w, h = 66 * k, 44 * k
        d = lin("nb", [(0, GREEN[0]), (1, GREEN[2])])
        b = rect(2, 2, w - 4, h - 5, (h - 5) / 2, fill="url(#nb)", stroke=INK, sw=2.5)
        b += ellipse(w / 2, h * 0.28, w * 0.32, h * 0.1, fill="#ffffff", op=0.4)
        b += g(ic_arrow(0, 0, 15), tr="translate(%s,%s) scale(%s)" % (f(w / 2), f(h / 2 - 1), f(k)))
        svg("tutorial/btn_next%s.svg" % suffix, w, h, b, d)


def draw_manual_clips():
    # highlight marker: a ring that springs open
    s = E("0.55+0.45*sin(t*pi/2)")
    b = g(circle(0, 0, 38, stroke=INK, sw=8) + circle(0, 0, 38, stroke=YEL[1], sw=5) +
          circle(0, 0, 30, stroke="#ffffff", sw=2, op=0.8), tr="translate(45,45) scale(%s)" % s, op=E("min(1,0.3+t*1.5)"))
    svg("tutorial/manual__zaznaczenie_.svg", 90, 90, b, frames=10)
    # the big arrow: shoots from its tail by the open shop to its head, pointing left at the drop spot.
    # The board shows it with its top-left at (320, 300) turned -30 degrees; it is drawn so that it runs
    # along board y 420, under every bubble (the big ones end at y 395), from x 640 to 395.
    ox, oy, turn = 320.0, 300.0, math.radians(30)
    def na_obrazku(x, y):  # a board point in the picture's own frame
        dx, dy = x - ox, y - oy
        return dx * math.cos(turn) - dy * math.sin(turn), dx * math.sin(turn) + dy * math.cos(turn)
    tail, tip = (640.0, 420.0), (395.0, 420.0)
    length = tail[0] - tip[0]
    arrow = [(0, -9), (length - 44, -9), (length - 44, -21), (length, 0), (length - 44, 21), (length - 44, 9), (0, 9)]
    tx, ty = na_obrazku(*tail)
    angle = math.degrees(math.atan2(tip[1] - tail[1], tip[0] - tail[0]) + turn)
    corners = [na_obrazku(tail[0] - x, tail[1] + y) for x, y in arrow]
    assert min(x for x, _ in corners) > 2 and min(y for _, y in corners) > 2, corners
    W, H = max(x for x, _ in corners) + 4, max(y for _, y in corners) + 4
    shaft = poly(arrow, fill=YEL[1], stroke=INK, sw=3) + rect(8, -3, length - 56, 5, 2.5, fill="#ffffff", op=0.6)
    b = g(g(shaft, tr="scale(%s,1)" % E("max(0.02,sin(t*pi/2))")), tr="translate(%s,%s) rotate(%s)" % (f(tx), f(ty), f(angle)))
    svg("tutorial/manual_wielkaStrzala_.svg", math.ceil(W), math.ceil(H), b, frames=30)
    # drop spot: dashed target with a falling arrow
    b = g(circle(0, 0, 42, fill="#ffffff", op=0.25) +
          circle(0, 0, 42, stroke=INK, sw=6, extra=' stroke-dasharray="14 8"') +
          circle(0, 0, 42, stroke="#ffffff", sw=3, extra=' stroke-dasharray="14 8"'),
          tr="translate(55,60) scale(%s) rotate(%s)" % (E("0.6+0.4*t"), E("t*40")), op=E("min(1,0.2+t)"))
    b += g(poly([(-9, -14), (9, -14), (9, -2), (17, -2), (0, 14), (-17, -2), (-9, -2)], fill=YEL[1], stroke=INK, sw=2.2),
           tr="translate(55,%s)" % E("22+38*sin(t*pi/2)"), op=E("t"))
    svg("tutorial/miejsceZrzutu_.svg", 110, 110, b, frames=12)
    # dragging hand for wide boards
    b = g(path("M-40,0 H40", stroke="#ffffff", sw=4, op=0.6, extra=' stroke-dasharray="6 6"') +
          poly([(-46, 0), (-36, -7), (-36, 7)], fill="#ffffff", op=0.8) + poly([(46, 0), (36, -7), (36, 7)], fill="#ffffff", op=0.8),
          tr="translate(60,14)")
    b += glove("translate(%s,18)" % E("36-30*cos(f/n*2*pi)"))
    svg("tutorial/rekaDrag_.svg", 120, 86, b, frames=20)
    # tap-to-play finger for the privacy bubble
    b = g(circle(0, 0, 12, stroke="#ffffff", sw=3), tr="translate(25,12) scale(%s)" % E("0.4+1.2*(f/n)"),
          op=E("1-f/n"))
    b += glove("translate(6,%s)" % E("6+5*abs(sin(f/n*pi))"))
    svg("menu/pressToPlay_.svg", 56, 76, b, frames=16)


def draw_intro():
    # balloon carrying the robot in its basket; the robot pieces are separate clips
    d = rad("bl", [(0, "#ffd0d8"), (0.5, "#ff5a7a"), (1, "#c21f4a")], 0.38, 0.32, 0.7)
    d += lin("bk", [(0, WOOD[0]), (1, WOOD[2])])
    b = ""
    for x0, x1 in ((60, 74), (160, 136), (95, 96), (125, 120)):
        b += line(x0, 170, x1, 258, stroke="#6b3f18", sw=1.6)
    b += path("M110,4 C170,4 210,44 210,98 C210,150 150,186 118,204 L102,204 C70,186 10,150 10,98 C10,44 50,4 110,4 Z",
              fill="url(#bl)", stroke=INK, sw=2.5)
    for k in (-0.55, 0, 0.55):
        b += path("M110,5 Q%s,100 %s,203" % (f(110 + k * 120), f(110 + k * 14)), stroke="#ffffff", sw=3, op=0.35)
    b += ellipse(70, 50, 22, 12, fill="#ffffff", op=0.45, extra=' transform="rotate(-35 70 50)"')
    b += rect(100, 202, 20, 8, 3, fill="#6b3f18", stroke=INK, sw=1.5)
    b += path("M68,256 H146 L140,292 Q110,298 74,292 Z", fill="url(#bk)", stroke=INK, sw=2.5)
    b += rect(64, 252, 86, 9, 4, fill=WOOD[1], stroke=INK, sw=2)
    for x in (84, 100, 116, 132):
        b += line(x, 262, x - 1, 292, stroke="#6b3f18", sw=1.3, op=0.8)
    svg("intro/Balon_wypadanie.svg", 220, 300, b, d)
    # the robot jumping out of the basket: sits at (192, 92), crouches, jumps
    # up turning once round, and falls to (181.4, 156) by frame 65 at about
    # 220 px/s, upright: where and as the ball goes on in the physics
    crouch = "3*sin(min(f,25)/25*pi)"
    jump = "30*sin(min(max(f-25,0),15)/15*pi/2)"
    u = "(max(f-40,0)/25)"
    y = "92+%s-%s+94*%s*%s" % (crouch, jump, u, u)
    x = "192-10.6*sin(min(max(f-25,0),40)/40*pi/2)"
    spin = "0-360*min(max(f-25,0),40)/40"
    rd, rb = robot("rw")
    b = g(rb, tr="translate(%s,%s) rotate(%s) translate(-10.5,-10.5)" % (E(x), E(y), E(spin)), op=E("min(1,max(0,66-f))"))
    svg("intro/Robot_wypadanie_.svg", 240, 180, b, rd, frames=70)
    # waving: an arm out of the robot's left side (the robot sits at (154, 82)
    # of this picture, which the balloon shows at half size)
    arm = g(path("M136,92 Q110,80 84,62", stroke=INK, sw=12) + path("M136,92 Q110,80 84,62", stroke=STEEL[1], sw=7) +
            glove("translate(52,0) scale(1.2)"), tr="rotate(%s 136 92)" % E("18*sin(f/n*2*pi)"))
    svg("intro/reka_machanie_.svg", 150, 112, arm, frames=12)
    # blinking: the top of the sitting robot, drawn over it to the pixel
    rd, rb = robot("rm", blink=E("min(1,abs(f-11)/2+0.08)"), look=0)
    b = '<defs><clipPath id="rc"><rect x="0" y="0" width="30" height="14"/></clipPath></defs>'
    b += g(g(rb, tr="translate(4.1,3.5)"), extra=' clip-path="url(#rc)"')
    svg("intro/Robot_mruganie_.svg", 30, 18, b, rd, frames=24)
