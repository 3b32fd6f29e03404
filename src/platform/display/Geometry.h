/*
 * Plain value types for points, upright rectangles and affine transforms. Points are treated as
 * columns, so in a concat the inner matrix acts first, and a chain of parents is built by adding
 * outer matrices on the left.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

struct Point {
    float x = 0;
    float y = 0;
};

// An axis-aligned rectangle; width or height may be 0 for an empty one.
struct Rectangle {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    // Right and bottom edges are outside: x 0 with width 10 holds 0 but not 10. Rectangles side by
    // side never share a point, and an empty one holds none.
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
    bool empty() const { return width <= 0 || height <= 0; }

    static Rectangle intersection(const Rectangle& a, const Rectangle& b) {
        const float l = std::max(a.x, b.x), t = std::max(a.y, b.y);
        const float r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
        // Apart or merely touching gives zero size, never a negative one.
        if (r <= l || btm <= t) return {l, t, 0, 0};
        return {l, t, r - l, btm - t};
    }
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    // The defaults are the identity.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // The transform that applies `inner` first, then `outer`.
    static Matrix concat(const Matrix& outer, const Matrix& inner) {
        // With an outer shift of 10 and an inner scale of 2, x = 3 becomes 3 * 2 + 10 = 16.
        return {outer.a * inner.a + outer.c * inner.b,  outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,  outer.b * inner.c + outer.d * inner.d,
                outer.a * inner.tx + outer.c * inner.ty + outer.tx,
                outer.b * inner.tx + outer.d * inner.ty + outer.ty};
    }

    Matrix inverted() const {
        const float det = a * d - b * c;
        // A scale of 0 cannot be undone. The zero matrix avoids the division and sends every point
        // to the origin.
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The shift is undone in the inverse's own scale: scale 2 with tx 10 gives 0.5 and -5,
        // taking 16 back to 3.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    // The bounding box of a rectangle after this transform.
    Rectangle bounds(const Rectangle& r) const {
        // All four corners are needed, since rotation can make any of them the extreme one. Taking
        // minimum and maximum also keeps the size from going negative under a flip.
        const Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                            apply({r.right(), r.bottom()})};
        float l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (const Point& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

}  // namespace platform
