#include <algorithm>
#include <cmath>

#include "engine/graphics/CarGeometry.h"
#include "engine/graphics/GeometryShapes.h"

namespace engine {

namespace {

// Point i of n round the axle at `x`.
Vec3 around(int n, float x, float radius, int i) {
    const float a = 2 * kPi * float(i) / float(n);
    return {x, radius * std::cos(a), radius * std::sin(a)};
}

// A quad turned to face `facing`.
void facingQuad(Geometry& g, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 facing, Color color) {
    if ((c - a).cross(d - b).dot(facing) < 0) std::swap(b, d);
    g.addQuad(a, b, c, d, color);
}

// A flat ring across the axle at `x`, between two radii, facing +X or -X.
void annulus(Geometry& g, int n, float x, float outer, float inner, float facing, Color color) {
    for (int i = 0; i < n; ++i) {
        Vec3 a = around(n, x, outer, i), b = around(n, x, outer, i + 1);
        if (inner > 0) {
            facingQuad(g, a, b, around(n, x, inner, i + 1), around(n, x, inner, i), {facing, 0, 0},
                       color);
            continue;
        }
        if ((b - a).cross(Vec3{x, 0, 0} - a).x * facing < 0) std::swap(a, b);
        g.addTriangle(a, b, {x, 0, 0}, color);
    }
}

// The tyre: a section from the inner bead over the tread to the outer bead, turned round
// the axle, smooth round the wheel.
void tyre(Geometry& g, int n, float r, float rim, float half) {
    struct Point {
        float x, radius;
    };
    const Point section[] = {{-half + 0.012f, rim + 0.012f},
                             {-half, r - 0.055f},
                             {-half + 0.035f, r},
                             {half - 0.035f, r},
                             {half, r - 0.055f},
                             {half - 0.012f, rim + 0.012f}};
    const Color wall{0.1f, 0.1f, 0.11f, 1}, tread{0.06f, 0.06f, 0.065f, 1};
    for (std::size_t j = 0; j + 1 < std::size(section); ++j) {
        const Point p0 = section[j], p1 = section[j + 1];
        // The section edge's outward normal in (x, radius), turned with the wheel.
        const float nx = -(p1.radius - p0.radius), nr = p1.x - p0.x, len = std::hypot(nx, nr);
        const Color color = j == 2 ? tread : wall;
        for (int i = 0; i < n; ++i) {
            auto normal = [&](int k) { return Vec3{nx / len, 0, 0} + around(n, 0, nr / len, k); };
            const std::uint32_t a =
                g.addVertex({around(n, p0.x, p0.radius, i), normal(i), {}, color});
            const std::uint32_t b =
                g.addVertex({around(n, p0.x, p0.radius, i + 1), normal(i + 1), {}, color});
            const std::uint32_t c =
                g.addVertex({around(n, p1.x, p1.radius, i + 1), normal(i + 1), {}, color});
            const std::uint32_t d =
                g.addVertex({around(n, p1.x, p1.radius, i), normal(i), {}, color});
            g.addTriangle(a, b, c);
            g.addTriangle(a, c, d);
        }
    }
}

// The rim on the outer face: a lip, a barrel into the wheel, a dark disc deep inside and
// spokes from the hub to the lip; a parked car's rim is its lip and the disc only.
void rim(Geometry& g, int n, float rim, float half, int spokes, bool simple) {
    const Color silver{0.74f, 0.75f, 0.78f, 1}, shade{0.2f, 0.2f, 0.22f, 1},
        dark{0.05f, 0.05f, 0.05f, 1};
    const float face = half - 0.015f, deep = half - 0.1f, barrel = rim - 0.02f;
    annulus(g, n, face, rim + 0.012f, barrel, 1, silver);
    if (simple) {
        annulus(g, n, face - 0.01f, barrel, 0, 1, shade);
        annulus(g, n, -half + 0.012f, rim + 0.012f, 0, -1, dark);
        return;
    }
    for (int i = 0; i < n; ++i) {
        const Vec3 a = around(n, face, barrel, i), b = around(n, face, barrel, i + 1);
        const Vec3 c = around(n, deep, barrel, i + 1), d = around(n, deep, barrel, i);
        facingQuad(g, a, b, c, d, -(a + b) * 0.5f + Vec3{face, 0, 0}, shade);
    }
    annulus(g, n, deep, barrel, 0, 1, shade);
    const float width = std::clamp(0.22f / float(spokes), 0.025f, 0.07f), hub = 0.055f;
    for (int k = 0; k < spokes; ++k) {
        const Quat turn = Quat::axisAngle(Vec3::right(), 2 * kPi * float(k) / float(spokes));
        const float length = barrel - hub;
        addBox(g, {turn.rotate({half - 0.045f, hub + length / 2, 0}), turn}, {0.03f, length, width},
               silver);
    }
    addColumn(g, {{half - 0.075f, 0, 0}, Quat::axisAngle(Vec3::forward(), -kPi / 2)}, hub + 0.005f,
              hub - 0.01f, 0.055f, 8, silver);
    annulus(g, n, -half + 0.012f, rim + 0.012f, 0, -1, dark);  // closes the tyre's inner side
}

}  // namespace

Geometry wheelGeometry(const CarShape& s, CarDetail detail) {
    Geometry g;
    const bool simple = detail == CarDetail::parked;
    const int n = simple ? 10 : 16;
    const float r = s.wheelRadius, half = s.wheelWidth / 2, rimRadius = r * 0.64f;
    tyre(g, n, r, rimRadius, half);
    rim(g, n, rimRadius, half, std::clamp(s.spokes, 3, 12), simple);
    return g;
}

}  // namespace engine
