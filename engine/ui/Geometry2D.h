#pragma once
// Plane geometry of the UI: rectangles, four-corner quads and 2D affine maps.
// Canvas space has its origin at the bottom-left corner and +y up, in canvas units.
#include <array>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

struct Rect {
    Vec2 min{}, max{};
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 size() const { return {width(), height()}; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect intersect(const Rect& o) const {
        Rect r{{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
               {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
        if (r.max.x < r.min.x) r.max.x = r.min.x;
        if (r.max.y < r.min.y) r.max.y = r.min.y;
        return r;
    }
    bool operator==(const Rect&) const = default;
};

// Corners in order bottom-left, bottom-right, top-right, top-left (of the local rect).
using Quad = std::array<Vec2, 4>;

inline Rect boundsOf(const Quad& q) {
    Rect r{q[0], q[0]};
    for (Vec2 p : q) {
        r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
        r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
    }
    return r;
}

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 rotationScale(float radians, Vec2 s) {
        float cs = std::cos(radians), sn = std::sin(radians);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, 0, 0};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // False when the map collapses (a zero scale); `out` is then left alone.
    bool inverse(Affine2& out) const {
        float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return false;
        float i = 1.0f / det;
        out = {d * i, -b * i, -c * i, a * i, (c * ty - d * tx) * i, (b * tx - a * ty) * i};
        return true;
    }
    Quad applyTo(const Rect& r) const {
        return {apply(r.min), apply({r.max.x, r.min.y}), apply(r.max), apply({r.min.x, r.max.y})};
    }
};

// Separating-axis test of two convex quads.
inline bool quadsOverlap(const Quad& p, const Quad& q) {
    auto separated = [](const Quad& edgesOf, const Quad& a, const Quad& b) {
        for (int i = 0; i < 4; ++i) {
            Vec2 e = edgesOf[(i + 1) % 4] - edgesOf[i];
            Vec2 n{-e.y, e.x};
            float amin = 1e30f, amax = -1e30f, bmin = 1e30f, bmax = -1e30f;
            for (Vec2 v : a) {
                float s = n.x * v.x + n.y * v.y;
                amin = std::min(amin, s), amax = std::max(amax, s);
            }
            for (Vec2 v : b) {
                float s = n.x * v.x + n.y * v.y;
                bmin = std::min(bmin, s), bmax = std::max(bmax, s);
            }
            if (amax < bmin || bmax < amin) return true;
        }
        return false;
    };
    return !separated(p, p, q) && !separated(q, p, q);
}

}  // namespace engine
