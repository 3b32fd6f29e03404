# Collision outlines that follow the pictures: convex pieces in picture pixels (origin top-left),
# for the kinds whose polygons are ours to choose. Written to content/scenery_outlines.json.
import json as _json


def _hull(pts):
    pts = sorted(set((round(x, 1), round(y, 1)) for x, y in pts))
    if len(pts) < 3:
        return pts
    def cr(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lo, up = [], []
    for p in pts:
        while len(lo) >= 2 and cr(lo[-2], lo[-1], p) <= 0:
            lo.pop()
        lo.append(p)
    for p in reversed(pts):
        while len(up) >= 2 and cr(up[-2], up[-1], p) <= 0:
            up.pop()
        up.append(p)
    return lo[:-1] + up[:-1]


def _slabs(span, k, xmin, xmax):
    """k convex pieces: the hull of the shape's vertical extent over each of k equal slabs."""
    out = []
    for i in range(k):
        x0 = xmin + (xmax - xmin) * i / k
        x1 = xmin + (xmax - xmin) * (i + 1) / k
        pts = []
        steps = max(2, int((x1 - x0) / 9))
        for j in range(steps + 1):
            x = x0 + (x1 - x0) * j / steps
            yr = span(x)
            if yr:
                pts += [(x, yr[0]), (x, yr[1])]
        out.append(_hull(pts))
    return out


def _blob_span(circles, rects, grow=1.0):
    def span(x):
        lo, hi = None, None
        for (cx, cy, r) in circles:
            r += grow
            if abs(x - cx) < r:
                dy = math.sqrt(r * r - (x - cx) ** 2)
                lo = cy - dy if lo is None else min(lo, cy - dy)
                hi = cy + dy if hi is None else max(hi, cy + dy)
        for (rx, ry, rw, rh, _) in rects:
            if rx - grow <= x <= rx + rw + grow:
                lo = ry - grow if lo is None else min(lo, ry - grow)
                hi = ry + rh + grow if hi is None else max(hi, ry + rh + grow)
        return (lo, hi) if lo is not None else None
    return span


def _xrange(circles, rects, grow=1.0):
    xs = [cx - r - grow for cx, cy, r in circles] + [rx - grow for rx, ry, rw, rh, _ in rects]
    xe = [cx + r + grow for cx, cy, r in circles] + [rx + rw + grow for rx, ry, rw, rh, _ in rects]
    return min(xs) + 0.01, max(xe) - 0.01


def _arc(ox, oy, ro, ri, a0, a1):
    pt = lambda r, a: (ox + r * math.cos(math.radians(a)), oy + r * math.sin(math.radians(a)))
    return [pt(ro, a0), pt(ro, a1), pt(ri, a1), pt(ri, a0)]


def _mirror(pieces, w):
    return [[(w - x, y) for (x, y) in pc][::-1] for pc in pieces]


# the elbows as drawn: a straight run along y 8..31 bending down around a centre of curvature
ELBOW_BOX = {"Rura_katKrotki": (70, 70), "Rura_katDlugi": (100, 90), "Rura_katDlugi_2": (100, 90)}
ELBOW_PIECES = {
    "Rura_katKrotki": [[(1, 8), (8, 8)] + _arc(8, 62, 54, 31, -90, -60)[1:3] + [(8, 31), (1, 31)],
                       _arc(8, 62, 54, 31, -60, -45), _arc(8, 62, 54, 31, -45, -30),
                       _arc(8, 62, 54, 31, -30, 0)[:2] + [(62, 69), (39, 69)] + _arc(8, 62, 54, 31, -30, 0)[2:]],
    "Rura_katDlugi": [[(1, 8), (38, 8), (38, 31), (1, 31)], _arc(38, 62, 54, 31, -90, -60),
                      _arc(38, 62, 54, 31, -60, -30), _arc(38, 62, 54, 31, -30, 0), [(69, 62), (92, 62), (92, 89), (69, 89)]],
}
ELBOW_PIECES["Rura_katDlugi_2"] = _mirror(ELBOW_PIECES["Rura_katDlugi"], 100)


def draw_outlines():
    counts = {4: 8, 5: 3, 6: 3, 7: 4, 8: 3, 9: 4, 10: 3, 11: 3, 12: 4, 13: 3}
    sizes = {4: (140, 100), 5: (155, 95), 6: (130, 75), 7: (135, 85), 8: (205, 115), 9: (190, 100),
             10: (175, 90), 11: (235, 115), 12: (170, 95), 13: (215, 120)}
    out = {}
    for k, n in counts.items():
        circles, rects = CLOUD_SHAPES[sizes[k]]
        x0, x1 = _xrange(circles, rects)
        out["Chmura_%d" % k] = {"box": list(sizes[k]), "pieces": _slabs(_blob_span(circles, rects), n, x0, x1)}
    for kind in ("Rura_katKrotki", "Rura_katDlugi", "Rura_katDlugi_2"):
        out[kind] = {"box": list(ELBOW_BOX[kind]),
                     "pieces": [[(round(x, 1), round(y, 1)) for x, y in pc] for pc in ELBOW_PIECES[kind]]}
    sun = _blob_span([(87.5, 87.5, 64)], [], grow=1.0)
    out["Slonce"] = {"box": [175, 175], "pieces": _slabs(sun, 5, 22.51, 152.49)}
    band = [[(58, 12 + i * 74), (78, 12 + i * 74), (78, 12 + (i + 1) * 74), (58, 12 + (i + 1) * 74)] for i in range(4)]
    out["Drabina_1"] = {"box": [90, 325], "pieces": [[(54, 7), (58, 7), (58, 324), (54, 324)], [(78, 7), (82, 7), (82, 324), (78, 324)]] + band}
    for v in out.values():
        v["pieces"] = [[[float(x), float(y)] for x, y in pc] for pc in v["pieces"]]
    with open(os.path.join(ROOT, "..", "scenery_outlines.json"), "w") as fh:
        _json.dump(out, fh, indent=None)
        fh.write("\n")
