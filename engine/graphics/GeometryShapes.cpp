/*
 * Generates boxes, columns, lumps and extrusions and adds them to a Geometry the caller owns. Each
 * shape is worked out in its own local frame, and its corners pass through placed just before they
 * are added. The order of those corners decides which way a face looks, so reordering them turns
 * the face inside out. The random lumps depend on their seed argument alone, with no state kept
 * between calls.
 */
#include "engine/graphics/GeometryShapes.h"

#include <algorithm>
#include <array>
#include <random>

namespace engine {

namespace {

// Turns first and moves second, as Geometry::append does, so both ways of placing a piece agree.
Vec3 placed(const Placement& p, Vec3 v) {
    return p.turn.rotate(v) + p.at;
}

// One face of a box: the corner `o` and the edges `u` and `v`, u x v pointing out. The
// texture lies unmirrored as seen from outside; by the metre it starts at the face's
// foot (v = 0 there, rising picture rows above), so windows line up from the ground.
void face(Geometry& g, const Placement& p, Vec3 o, Vec3 u, Vec3 v, Color color, float uvPerMetre) {
    const bool metric = uvPerMetre > 0;
    const float su = metric ? u.length() * uvPerMetre : 1,
                sv = metric ? v.length() * uvPerMetre : 1;
    // At 0.5 per metre a wall 3 m high runs from v = 0 at its foot to -1.5 at its top; unscaled, v
    // runs from 1 to 0.
    const float foot = metric ? 0 : 1;
    g.addQuad(placed(p, o), placed(p, o + u), placed(p, o + u + v), placed(p, o + v), color,
              {{su, foot}, {0, foot}, {0, foot - sv}, {su, foot - sv}});
}

}  // namespace

void addBox(Geometry& g, const Placement& p, Vec3 size, Color color, float uvPerMetre,
            BoxFaces faces) {
    const Vec3 h = size * 0.5f;
    const Vec3 x{size.x, 0, 0}, y{0, size.y, 0}, z{0, 0, size.z};
    // The start corner and edge signs are chosen so that u x v points outwards: here -x cross y
    // gives -z.
    face(g, p, {h.x, -h.y, -h.z}, -x, y, color, uvPerMetre);  // back (-z)
    face(g, p, {-h.x, -h.y, h.z}, x, y, color, uvPerMetre);   // front (+z)
    face(g, p, {h.x, -h.y, h.z}, -z, y, color, uvPerMetre);   // right (+x)
    face(g, p, {-h.x, -h.y, -h.z}, z, y, color, uvPerMetre);  // left (-x)
    if (faces == BoxFaces::sides) return;
    face(g, p, {h.x, h.y, -h.z}, -x, z, color, uvPerMetre);                               // top
    if (faces == BoxFaces::all) face(g, p, {-h.x, -h.y, -h.z}, x, z, color, uvPerMetre);  // bottom
}

void addColumn(Geometry& g, const Placement& p, float bottom, float top, float height, int segments,
               Color color) {
    // Fewer than three segments would enclose nothing.
    segments = std::max(segments, 3);
    auto ring = [&](float r, float y, int i) {
        // The angle starts at +z and turns towards +x, which makes the side quads below face
        // outwards.
        float a = 2 * kPi * float(i) / float(segments);
        return Vec3{r * std::sin(a), y, r * std::cos(a)};
    };
    for (int i = 0; i < segments; ++i) {
        float u0 = float(i) / segments, u1 = float(i + 1) / segments;
        Vec3 a = ring(bottom, 0, i), b = ring(bottom, 0, i + 1);
        Vec3 c = ring(top, height, i + 1), d = ring(top, height, i);
        g.addQuad(placed(p, a), placed(p, b), placed(p, c), placed(p, d), color,
                  QuadUv::rect(u0, 1, u1, 0));
    }
    std::vector<Vec3> foot, head;
    for (int i = 0; i < segments; ++i) {
        // Walked backwards so that this cap faces down while the head faces up.
        foot.push_back(placed(p, ring(bottom, 0, segments - i)));
        head.push_back(placed(p, ring(top, height, i)));
    }
    // A radius of zero makes a point with no cap; the side quads then have two corners in one
    // place, which addQuad allows for.
    if (bottom > 0) g.addPolygon(foot, color);
    if (top > 0) g.addPolygon(head, color);
}

void addLump(Geometry& g, const Placement& p, Vec3 radii, float lumpiness, unsigned seed,
             Color color) {
    // The octahedron's six corners and the midpoints of its twelve edges, each pushed
    // to the sphere and then jittered.
    std::mt19937 rng(seed);
    // A lumpiness of 0.2 scales each point by 0.8 to 1.2.
    std::uniform_real_distribution<float> jitter(1 - lumpiness, 1 + lumpiness);
    const std::array<Vec3, 6> corner = {
        {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}, {0, 1, 0}, {0, -1, 0}}};
    std::array<float, 6> cornerScale{};
    for (float& s : cornerScale) s = jitter(rng);
    float edgeScale[6][6];
    // Stored both ways round, so the two faces that share an edge get the same moved midpoint and
    // no crack opens between them.
    for (int i = 0; i < 6; ++i)
        for (int j = i; j < 6; ++j) edgeScale[i][j] = edgeScale[j][i] = jitter(rng);
    auto at = [&](int i) { return (corner[i] * cornerScale[i]).scaled(radii); };
    auto mid = [&](int i, int j) {
        // Only neighbouring corners are asked for; opposite ones would add up to zero and have no
        // direction.
        return ((corner[i] + corner[j]).normalized() * edgeScale[i][j]).scaled(radii);
    };
    auto tri = [&](Vec3 a, Vec3 b, Vec3 c) {
        g.addTriangle(placed(p, a), placed(p, b), placed(p, c), color);
    };
    for (int k = 0; k < 4; ++k) {
        const int a = k, b = (k + 1) % 4;
        for (int pole : {4, 5}) {
            // Counter-clockwise seen from outside: the upper faces go a, pole, b.
            const int first = pole == 4 ? a : b, second = pole == 4 ? b : a;
            // Each of the eight faces splits into four at its edge midpoints, 32 triangles in all.
            Vec3 ab = mid(first, second), ap = mid(first, pole), bp = mid(second, pole);
            tri(at(first), ap, ab);
            tri(ab, ap, bp);
            tri(ab, bp, at(second));
            tri(ap, at(pole), bp);
        }
    }
}

void addExtrusion(Geometry& g, const Placement& p, const std::vector<Vec2>& given, float length,
                  Color color, float uvPerMetre) {
    const std::size_t n = given.size();
    if (n < 3) return;
    float area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // The shoelace sum, twice the signed area: the unit square taken counter-clockwise gives
        // 2. A negative sum means clockwise, and the section is reversed below so that its sides
        // face out.
        area += given[i].x * given[(i + 1) % n].y - given[(i + 1) % n].x * given[i].y;
    }
    std::vector<Vec2> section = given;
    if (area < 0) std::reverse(section.begin(), section.end());
    float around = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 s0 = section[i], s1 = section[(i + 1) % n];
        const float edge = std::hypot(s1.x - s0.x, s1.y - s0.y);
        // By the metre, edges of 1 m and 2 m at 0.5 span 0 to 0.5 and 0.5 to 1.5, so the texture
        // runs on round corners; otherwise each edge gets an equal share whatever its length.
        const float su0 = uvPerMetre > 0 ? around * uvPerMetre : float(i) / n;
        const float su1 = uvPerMetre > 0 ? (around + edge) * uvPerMetre : float(i + 1) / n;
        const float sv = uvPerMetre > 0 ? length * uvPerMetre : 1;
        around += edge;
        Vec3 a{s0.x, s0.y, 0}, b{s1.x, s1.y, 0}, c{s1.x, s1.y, length}, d{s0.x, s0.y, length};
        g.addQuad(placed(p, a), placed(p, b), placed(p, c), placed(p, d), color,
                  {{0, su0}, {0, su1}, {sv, su1}, {sv, su0}});
    }
    std::vector<Vec3> start, end;
    for (std::size_t i = 0; i < n; ++i) {
        end.push_back(placed(p, {section[i].x, section[i].y, length}));
        // The cap at z = 0 takes the section in reverse to face -z. Both caps are filled as fans,
        // so the section has to be convex.
        start.push_back(placed(p, {section[n - 1 - i].x, section[n - 1 - i].y, 0}));
    }
    g.addPolygon(start, color);
    g.addPolygon(end, color);
}

}  // namespace engine
