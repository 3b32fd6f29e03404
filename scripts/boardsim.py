"""A rough stand-in for the game's physics, used only to lay out boards and guess their solutions.

Ball: circle r 10.5, gravity 600 px/s^2, two sub-steps of 1/120 s per frame. Static and force shapes are
convex polygons; contacts reflect with restitution 0.4 and lose a third of the sliding speed on impact
(a rolling disc). A spring sets the ball's velocity to 660 px/s along its facing when a contact begins.
The real game decides; recorded solutions are checked by replay there.
"""
import math

R_BALL = 10.5
G = 600.0

# convex pieces in picture pixels (origin top-left) and picture boxes, for the kinds whose outline is known
BOX = {"Rura_dlugi": (135, 40), "Zaczep_czerwony": (75, 30), "Zaczep_czerwony_maly": (50, 25), "Zaczep_zolty": (50, 25),
       "Drabina_1": (90, 325), "Chmura_1": (135, 75), "Sprezyna": (119, 59), "Pochylnia": (115, 60),
       "Chmura_4": (140, 100), "Chmura_5": (155, 95), "Chmura_6": (130, 75), "Chmura_7": (135, 85), "Chmura_8": (205, 115),
       "Chmura_9": (190, 100), "Chmura_10": (175, 90), "Chmura_11": (235, 115), "Chmura_12": (170, 95), "Chmura_13": (215, 120),
       "Slonce": (175, 175)}
PIECES = {
    "Rura_dlugi": [[(128, 8), (10, 8), (10, 31), (128, 31)]],
    "Zaczep_czerwony": [[(1, 1), (1, 29), (74, 29), (74, 1)]],
    "Zaczep_czerwony_maly": [[(1, 3), (1, 22), (49, 22), (49, 3)]],
    "Zaczep_zolty": [[(49, 3), (1, 3), (1, 23), (49, 23)]],
    "Drabina_1": [[(54, 7), (82, 7), (82, 324), (54, 324)]],
    "Chmura_1": [[(44, -0.5), (34, 7), (13, 30), (1, 50), (7, 64), (15, 68), (107, 24.5), (57, 3)],
                 [(125, 62), (128, 46), (107, 24.5), (15, 68), (115, 68)]],
    "Sprezyna": [[(105, 33), (60, 38), (60, 42), (105, 37)], [(60, 42), (60, 38), (13, 32), (13, 36)]],
    "Pochylnia": [[(108, 7), (105, 4), (6, 4), (4, 5), (3, 14), (107, 14)], [(108, 46), (105, 42), (5, 42), (5, 54), (106, 54)],
                  [(3, 48), (5, 54), (5, 42)]],
}


def _arc(ox, oy, ro, ri, a0, a1):
    pt = lambda r, a: (ox + r * math.cos(math.radians(a)), oy + r * math.sin(math.radians(a)))
    return [pt(ro, a0), pt(ro, a1), pt(ri, a1), pt(ri, a0)]


def _mirror(pieces, w):
    return [[(w - x, y) for (x, y) in pc][::-1] for pc in pieces]


# the elbows as drawn: a straight run along y 8..31 bending down around a centre of curvature
PIECES["Rura_katKrotki"] = [[(1, 8), (8, 8)] + _arc(8, 62, 54, 31, -90, -60)[1:3] + [(8, 31), (1, 31)],
                            _arc(8, 62, 54, 31, -60, -45), _arc(8, 62, 54, 31, -45, -30),
                            _arc(8, 62, 54, 31, -30, 0)[:2] + [(62, 69), (39, 69)] + _arc(8, 62, 54, 31, -30, 0)[2:]]
PIECES["Rura_katDlugi"] = [[(1, 8), (38, 8), (38, 31), (1, 31)], _arc(38, 62, 54, 31, -90, -60), _arc(38, 62, 54, 31, -60, -30),
                           _arc(38, 62, 54, 31, -30, 0), [(69, 62), (92, 62), (92, 89), (69, 89)]]
PIECES["Rura_katDlugi_2"] = _mirror(PIECES["Rura_katDlugi"], 100)
PIECES["Rura_katKrotki_P"] = [[(6, 32), (47, 32), (54, 28), (56, 20), (54, 13), (47, 9), (6, 9)]]
PIECES["Rura_katKrotki_L"] = [[(58, 9), (16, 9), (10, 13), (9, 27), (15, 32), (58, 32)], [(7, 20), (9, 27), (10, 13)]]
BOX.update({"Rura_katKrotki": (70, 70), "Rura_katDlugi": (100, 90), "Rura_katDlugi_2": (100, 90),
            "Rura_katKrotki_P": (65, 40), "Rura_katKrotki_L": (65, 40)})


def _load_outlines():
    import json, os
    fn = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "scenery_outlines.json")
    if os.path.exists(fn):
        for kind, v in json.load(open(fn)).items():
            PIECES.setdefault(kind, [[tuple(p) for p in pc] for pc in v["pieces"]])
            BOX.setdefault(kind, tuple(v["box"]))


_load_outlines()


def ellipse_piece(w, h, inset=6):
    cx, cy, rx, ry = w / 2.0, h / 2.0 + 2, w / 2.0 - inset, h / 2.0 - inset
    return [[(cx + rx * math.cos(a * math.pi / 8), cy + ry * math.sin(a * math.pi / 8)) for a in range(16)]]


def shapes_of(kind, x, y, rot, s=1.0):
    w, h = BOX[kind]
    pieces = PIECES.get(kind) or ellipse_piece(w, h)
    c, sn = math.cos(rot), math.sin(rot)
    out = []
    for pc in pieces:
        pts = []
        for px, py in pc:
            lx, ly = (px - w / 2.0) * s, (py - h / 2.0) * s
            pts.append((x + lx * c - ly * sn, y + lx * sn + ly * c))
        out.append(pts)
    return out


def closest_on_poly(p, poly):
    best = None
    inside = True
    n = len(poly)
    # orientation-independent inside test
    sign = 0
    for i in range(n):
        a, b = poly[i], poly[(i + 1) % n]
        cr = (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])
        if cr != 0:
            if sign == 0:
                sign = 1 if cr > 0 else -1
            elif (cr > 0) != (sign > 0):
                inside = False
        ex, ey = b[0] - a[0], b[1] - a[1]
        L = ex * ex + ey * ey or 1e-9
        t = max(0.0, min(1.0, ((p[0] - a[0]) * ex + (p[1] - a[1]) * ey) / L))
        q = (a[0] + ex * t, a[1] + ey * t)
        d = math.hypot(p[0] - q[0], p[1] - q[1])
        if best is None or d < best[0]:
            best = (d, q)
    return best[0], best[1], inside


def simulate(board, forces, drop=None, frames=1800, trace=False):
    """board: dict with ball (x, y), hole (x, y, s), statics [(kind, x, y, rot_rad, s)], pickups [(x, y)], wys.
    forces: [(kind, x, y, rot)]. drop: (frame, x, y, vx, vy) teleport of the ball (the intro balloon).
    Returns (won_frame or None, collected pickup indexes, path)."""
    statics = []
    for (k, x, y, r, s) in board["statics"]:
        statics += shapes_of(k, x, y, r, s)
    springs = []
    for (k, x, y, r) in forces:
        if k == "Sprezyna":
            springs.append((shapes_of(k, x, y, r), r))
        else:
            statics += shapes_of(k, x, y, r)
    sboxes = [(pc, (min(p[0] for p in pc) - R_BALL - 1, min(p[1] for p in pc) - R_BALL - 1,
                    max(p[0] for p in pc) + R_BALL + 1, max(p[1] for p in pc) + R_BALL + 1)) for pc in statics]
    bx, by = board["ball"]
    vx = vy = 0.0
    hx, hy, hs = board["hole"]
    win2 = int((10 + 25 * hs) ** 2)
    touching = [False] * len(springs)
    got = []
    pathl = []
    hits = []
    board["_hits"] = hits
    dt = 1 / 120.0
    for fr in range(frames):
        if drop and fr == drop[0]:
            bx, by, vx, vy = drop[1], drop[2], drop[3], drop[4]
        for _ in range(2):
            vy += G * dt
            bx += vx * dt
            by += vy * dt
            for si, (pcs, r) in enumerate(springs):
                t = any(closest_on_poly((bx, by), pc)[0] < R_BALL + 0.5 or closest_on_poly((bx, by), pc)[2] for pc in pcs)
                if t and not touching[si]:
                    hits.append(si)
                    a = r - math.pi / 2
                    vx, vy = 660 * math.cos(a), 660 * math.sin(a)
                touching[si] = t
            for pc, (x0, y0, x1, y1) in sboxes:
                if bx < x0 or bx > x1 or by < y0 or by > y1:
                    continue
                d, q, inside = closest_on_poly((bx, by), pc)
                if inside or d < R_BALL:
                    nx, ny = (bx - q[0], by - q[1])
                    L = math.hypot(nx, ny) or 1e-9
                    nx, ny = nx / L, ny / L
                    if inside:
                        nx, ny = -nx, -ny
                        pen = R_BALL + d
                    else:
                        pen = R_BALL - d
                    bx += nx * pen
                    by += ny * pen
                    vn = vx * nx + vy * ny
                    if vn < 0:
                        tx, ty = -ny, nx
                        vt = vx * tx + vy * ty
                        vn2 = -0.4 * vn if -vn > 40 else 0.0
                        vt2 = vt * (2.0 / 3.0) if -vn > 40 else vt * 0.998
                        vx, vy = nx * vn2 + tx * vt2, ny * vn2 + ty * vt2
        if trace:
            pathl.append((bx, by))
        for i, (px, py) in enumerate(board.get("pickups", [])):
            if i not in got and (bx - px) ** 2 + (by - py) ** 2 < 729:
                got.append(i)
                break
        if (bx - hx) ** 2 + (by - hy) ** 2 < win2:
            return fr, got, pathl
        if by > board["wys"] + 400:
            return None, got, pathl
    return None, got, pathl
