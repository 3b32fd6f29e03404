"""Drawing helpers for the game's SVG sources (content/art)."""
import math, os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "art")
INK = "#2b2233"
SW = 2
WRITTEN = []


def f(v):
    """Compact number."""
    if isinstance(v, str):
        return v
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def svg(path, w, h, body, defs="", frames=None, view=None):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    fr = ' data-frames="%d"' % frames if frames else ""
    d = "<defs>%s</defs>\n" % defs if defs else ""
    txt = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s %s %s %s"%s>\n%s%s\n</svg>\n'
           % (f(w), f(h), f(view[0]) if view else "0", f(view[1]) if view else "0", f(w), f(h), fr, d, body))
    with open(full, "w") as fh:
        fh.write(txt)
    WRITTEN.append(path)


def lin(id, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (f(o), c, (' stop-opacity="%s"' % f(a)) if a is not None else "")
                for o, c, a in [(st + (None,))[:3] for st in stops])
    return '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (id, f(x1), f(y1), f(x2), f(y2), s)


def rad(id, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (f(o), c, (' stop-opacity="%s"' % f(a)) if a is not None else "")
                for o, c, a in [(st + (None,))[:3] for st in stops])
    fxy = ' fx="%s" fy="%s"' % (f(fx), f(fy)) if fx is not None else ""
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>' % (id, f(cx), f(cy), f(r), fxy, s)


def attrs(fill=None, stroke=None, sw=None, op=None, extra=""):
    a = ""
    a += ' fill="%s"' % fill if fill is not None else ' fill="none"'
    if stroke:
        a += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw if sw is not None else SW))
    if op is not None:
        a += ' opacity="%s"' % f(op)
    return a + extra


def circle(cx, cy, r, fill=None, stroke=None, sw=None, op=None, extra=""):
    return '<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), attrs(fill, stroke, sw, op, extra))


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, sw=None, op=None, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (f(cx), f(cy), f(rx), f(ry), attrs(fill, stroke, sw, op, extra))


def rect(x, y, w, h, rx=0, fill=None, stroke=None, sw=None, op=None, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s"%s/>' % (f(x), f(y), f(w), f(h), f(rx), attrs(fill, stroke, sw, op, extra))


def path(d, fill=None, stroke=None, sw=None, op=None, extra=""):
    return '<path d="%s"%s/>' % (d, attrs(fill, stroke, sw, op, extra))


def poly(pts, fill=None, stroke=None, sw=None, op=None, extra=""):
    return '<polygon points="%s"%s/>' % (" ".join("%s,%s" % (f(x), f(y)) for x, y in pts), attrs(fill, stroke, sw, op, extra))


def line(x1, y1, x2, y2, stroke=INK, sw=SW, op=None):
    return '<line x1="%s" y1="%s" x2="%s" y2="%s"%s/>' % (f(x1), f(y1), f(x2), f(y2), attrs(None, stroke, sw, op))


def g(body, tr=None, op=None, extra=""):
    t = ' transform="%s"' % tr if tr else ""
    o = ' opacity="%s"' % f(op) if op is not None else ""
    return "<g%s%s%s>%s</g>" % (t, o, extra, body)


def text(x, y, s, size, fill="#ffffff", stroke=INK, sw=None, anchor="middle", weight="bold", op=None):
    """Text in the generic sans-serif face, outlined by a stroke drawn under the fill."""
    sw = sw if sw is not None else max(2, size * 0.16)
    base = ('x="%s" y="%s" font-family="sans-serif" font-weight="%s" font-size="%s" text-anchor="%s"'
            % (f(x), f(y), weight, f(size), anchor))
    o = ' opacity="%s"' % f(op) if op is not None else ""
    out = ""
    if stroke:
        out += '<text %s fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"%s>%s</text>' % (base, stroke, stroke, f(sw), o, s)
    out += '<text %s fill="%s"%s>%s</text>' % (base, fill, o, s)
    return out


def star_pts(cx, cy, R, r, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        rr = R if i % 2 == 0 else r
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def rounded_star(cx, cy, R, r, n=5, rot=-90):
    pts = star_pts(cx, cy, R, r, n, rot)
    d = "M%s,%s" % (f(pts[0][0]), f(pts[0][1]))
    for p in pts[1:]:
        d += " L%s,%s" % (f(p[0]), f(p[1]))
    return d + " Z"


def blob(circles, fill, stroke=INK, sw=SW, rects=()):
    """Union of circles (and rects) with one clean outline: outline pass under a fill pass."""
    out = ""
    if stroke:
        for (cx, cy, r) in circles:
            out += circle(cx, cy, r + sw / 2.0, fill=stroke)
        for (x, y, w, h, rx) in rects:
            out += rect(x - sw / 2.0, y - sw / 2.0, w + sw, h + sw, rx + sw / 2.0, fill=stroke)
    for (cx, cy, r) in circles:
        out += circle(cx, cy, r, fill=fill)
    for (x, y, w, h, rx) in rects:
        out += rect(x, y, w, h, rx, fill=fill)
    return out
