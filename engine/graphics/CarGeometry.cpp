#include "engine/graphics/CarGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/graphics/GeometryShapes.h"

namespace engine {

namespace {

constexpr float kChamfer = 0.06f;     // the body's upper edges
constexpr float kArchGap = 0.055f;    // between tyre and arch
constexpr float kCreaseDegrees = 35;  // faces meeting at more than this show an edge
constexpr float kProud = 0.005f;      // glass and lamps stand off the panel under them

using Ring = std::vector<Vec3>;

// The side view of the body: its top and bottom lines and its half-width along the car.
class Profile {
public:
    Profile(const CarShape& s, CarDetail detail) : s_(s), coarse_(detail == CarDetail::parked) {
        front = s.length / 2;
        rear = -s.length / 2;
        belt = s.groundClearance + s.bodyHeight;
        roof = belt + s.cabinHeight;
        zA = std::min(front - 0.3f, s.cabinOffset + s.cabinLength / 2);
        zD = std::max(rear, s.cabinOffset - s.cabinLength / 2);
        const float centre = s.cabinOffset + s.roofShift;
        zB = std::min(zA, centre + s.roofLength / 2);
        zC = std::max(zD, centre - s.roofLength / 2);
        archRadius = s.wheelRadius + kArchGap;
    }

    float top(float z) const {
        float y = belt;
        if (z > zA) {
            y -= s_.noseDrop * std::pow((z - zA) / std::max(front - zA, 0.01f), 1.6f);
            y -= rounding(z - (front - 0.12f), 0.12f, 0.05f);
        } else if (z < zD) {
            y -= s_.tailDrop * std::pow((zD - z) / std::max(zD - rear, 0.01f), 1.6f);
            y -= rounding((rear + 0.1f) - z, 0.1f, 0.04f);
        }
        return y;
    }

    float bottom(float z) const {
        float y = s_.groundClearance;
        y += 0.09f * std::clamp((z - (front - 0.3f)) / 0.3f, 0.0f, 1.0f);  // the nose lifts
        y += 0.05f * std::clamp(((rear + 0.2f) - z) / 0.2f, 0.0f, 1.0f);
        for (float axle : {s_.wheelbase / 2, -s_.wheelbase / 2}) {
            const float dz = z - axle;
            if (std::abs(dz) < archRadius) {
                y = std::max(y, s_.wheelRadius + std::sqrt(archRadius * archRadius - dz * dz));
            }
        }
        return std::min(y, top(z) - 0.05f);
    }

    float halfWidth(float z) const {
        // The corners are rounded in plan.
        return s_.width / 2 - rounding(z - (front - 0.4f), 0.4f, 0.1f) -
               rounding((rear + 0.35f) - z, 0.35f, 0.08f);
    }

    // Where the body is drawn: the ends, the curves, either side of each arch's edge.
    std::vector<float> stations() const {
        std::vector<float> z = {front,
                                front - 0.03f,
                                front - 0.08f,
                                front - 0.15f,
                                front - 0.25f,
                                front - 0.4f,
                                rear + 0.35f,
                                rear + 0.2f,
                                rear + 0.1f,
                                rear + 0.05f,
                                rear + 0.02f,
                                rear,
                                zA,
                                zD};
        auto spread = [&z](float from, float to, float step) {
            const int n = std::max(1, int(std::ceil(std::abs(to - from) / step)));
            for (int i = 1; i < n; ++i) z.push_back(lerp(from, to, float(i) / n));
        };
        const float step = coarse_ ? 0.6f : 0.3f;
        spread(front - 0.4f, zA, step);
        spread(zA, zD, 2 * step);
        spread(zD, rear + 0.35f, step);
        for (float axle : {s_.wheelbase / 2, -s_.wheelbase / 2}) {
            for (float edge : {1.0f, -1.0f}) {
                z.push_back(axle + edge * (archRadius + 0.003f));
                z.push_back(axle + edge * (archRadius - 0.003f));
            }
            const int round = coarse_ ? 4 : 8;
            for (int k = 1; k < round; ++k)
                z.push_back(axle + archRadius * std::cos(kPi * float(k) / float(round)));
        }
        std::sort(z.begin(), z.end(), std::greater<>());
        std::vector<float> out;
        for (float v : z) {
            if (v > front + 1e-4f || v < rear - 1e-4f) continue;
            if (out.empty() || out.back() - v > 0.002f) out.push_back(v);
        }
        return out;
    }

    // The body's cross-section: up the left side, across the top, down the right side.
    Ring ring(float z) const {
        const float yb = bottom(z), yt = top(z), hw = halfWidth(z);
        const float c = std::min(kChamfer, (yt - yb) * 0.3f);
        const float waist = std::clamp(s_.groundClearance + 0.5f * s_.bodyHeight, yb, yt - c);
        Ring r = {
            {-hw + 0.03f, yb, z}, {-hw, waist, z}, {-hw + 0.012f, yt - c, z}, {-hw + c, yt, z}};
        for (int i = 3; i >= 0; --i) r.push_back({-r[std::size_t(i)].x, r[std::size_t(i)].y, z});
        return r;
    }

    // The cabin's cross-section where its roof line is at `h`: the sides lean in
    // towards the roof, whose edges are chamfered.
    Ring cabinRing(float z, float h) const {
        const float frac = std::clamp((h - belt) / s_.cabinHeight, 0.0f, 1.0f);
        const float base = cabinBase(), top = lerp(base, cabinTop(), frac), c = 0.05f * frac;
        return {{-base, belt, z}, {-top, h - c, z}, {-top + c, h, z},
                {top - c, h, z},  {top, h - c, z},  {base, belt, z}};
    }
    float cabinBase() const { return s_.width / 2 - kChamfer; }
    float cabinTop() const { return cabinBase() - std::min(0.18f, 0.3f * s_.cabinHeight); }

    float front, rear, belt, roof, zA, zB, zC, zD, archRadius;

private:
    // 0 before `from`, rising as a square to `depth` over `span`.
    static float rounding(float into, float span, float depth) {
        const float u = std::clamp(into / span, 0.0f, 1.0f);
        return depth * u * u;
    }
    const CarShape& s_;
    bool coarse_;
};

float degreesBetween(Vec3 a, Vec3 b) {
    return std::acos(std::clamp(a.dot(b), -1.0f, 1.0f)) / kDegToRad;
}

// A skin over rings that follow each other along the car (front to back). Along the car
// neighbouring faces share their normals unless they meet at a crease, so curves read
// smooth; round a ring the faces stay flat.
void loft(Geometry& g, const std::vector<Ring>& rings, bool closed, Color color) {
    const std::size_t n = rings.front().size(), edges = closed ? n : n - 1;
    std::vector<std::vector<Vec3>> faceNormal(rings.size() - 1, std::vector<Vec3>(edges));
    auto corner = [&](std::size_t i, std::size_t k) { return rings[i][k % n]; };
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
        for (std::size_t k = 0; k < edges; ++k) {
            faceNormal[i][k] = (corner(i + 1, k + 1) - corner(i, k))
                                   .cross(corner(i + 1, k) - corner(i, k + 1))
                                   .normalized();
        }
    }
    auto blended = [&](std::size_t segment, std::size_t neighbour, std::size_t k) {
        const Vec3 own = faceNormal[segment][k];
        if (neighbour >= faceNormal.size()) return own;
        const Vec3 other = faceNormal[neighbour][k];
        if (own == Vec3{}) return other;
        if (other == Vec3{} || degreesBetween(own, other) > kCreaseDegrees) return own;
        return (own + other).normalized();
    };
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
        for (std::size_t k = 0; k < edges; ++k) {
            if (faceNormal[i][k] == Vec3{}) continue;  // no area: nothing to draw
            const Vec3 head = blended(i, i - 1, k), tail = blended(i, i + 1, k);
            // No texture: the same corner of neighbouring faces is one vertex.
            const std::uint32_t a = g.addVertex({corner(i, k), head, {}, color});
            const std::uint32_t b = g.addVertex({corner(i, k + 1), head, {}, color});
            const std::uint32_t c = g.addVertex({corner(i + 1, k + 1), tail, {}, color});
            const std::uint32_t d = g.addVertex({corner(i + 1, k), tail, {}, color});
            g.addTriangle(a, b, c);
            g.addTriangle(a, c, d);
        }
    }
}

// A flat convex polygon turned to face `facing`, lifted off the surface under it.
void panel(Geometry& g, std::vector<Vec3> corners, Vec3 facing, Color color = {},
           float lift = kProud) {
    Vec3 n{};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i)
        n += (corners[i] - corners[0]).cross(corners[i + 1] - corners[0]);
    if (n.dot(facing) < 0) std::reverse(corners.begin(), corners.end());
    for (Vec3& p : corners) p += facing.normalized() * lift;
    g.addPolygon(corners, color);
}

std::vector<Vec3> rectangleAtZ(float x0, float x1, float y0, float y1, float z) {
    return {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
}

// A point of a quad face by its share u across and v along (a, b the first edge).
Vec3 onFace(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float u, float v) {
    return lerp(lerp(a, b, u), lerp(d, c, u), v);
}

void body(Geometry& g, const Profile& p, Color color) {
    std::vector<Ring> rings;
    for (float z : p.stations()) rings.push_back(p.ring(z));
    loft(g, rings, true, color);
    panel(g, rings.front(), Vec3::forward(), color, 0);
    panel(g, rings.back(), -Vec3::forward(), color, 0);
}

std::vector<std::pair<float, float>> cabinStations(const Profile& p) {
    std::vector<std::pair<float, float>> s = {{p.zA, p.belt}, {p.zB, p.roof}};
    if (p.zB - p.zC > 0.4f) s.push_back({(p.zB + p.zC) / 2, p.roof + 0.012f});  // a slight arch
    s.push_back({p.zC, p.roof});
    s.push_back({p.zD, p.belt});
    return s;
}

void cabin(Geometry& g, const Profile& p, Color color) {
    std::vector<Ring> rings;
    for (auto [z, h] : cabinStations(p)) rings.push_back(p.cabinRing(z, h));
    loft(g, rings, false, color);
}

// The windscreen and the rear window fill the cabin's first and last top faces; the
// side windows lie on its leaning sides, split by pillars where they are long.
void glass(Geometry& g, const Profile& p) {
    const auto stations = cabinStations(p);
    auto topFace = [&](std::size_t i, float v0, float v1) {
        const Ring a = p.cabinRing(stations[i].first, stations[i].second);
        const Ring b = p.cabinRing(stations[i + 1].first, stations[i + 1].second);
        const Vec3 q0 = a[2], q1 = a[3], q2 = b[3], q3 = b[2];
        const Vec3 facing = (q2 - q0).cross(q3 - q1);
        panel(g,
              {onFace(q0, q1, q2, q3, 0.05f, v0), onFace(q0, q1, q2, q3, 0.95f, v0),
               onFace(q0, q1, q2, q3, 0.95f, v1), onFace(q0, q1, q2, q3, 0.05f, v1)},
              facing);
    };
    topFace(0, 0.06f, 0.92f);
    topFace(stations.size() - 2, 0.1f, 0.94f);

    // The left side in (z, t): t = 0 on the belt line, 1 where the roof's chamfer starts.
    const float base = p.cabinBase(), top = p.cabinTop(), topY = p.roof - 0.05f;
    const Vec3 outward = Vec3{-(topY - p.belt), base - top, 0}.normalized();
    auto at = [&](float z, float t) { return Vec3{-lerp(base, top, t), lerp(p.belt, topY, t), z}; };
    const float t0 = 0.12f, t1 = 0.86f;
    auto frontEdge = [&](float t) { return lerp(p.zA, p.zB, t) - 0.08f; };
    auto rearEdge = [&](float t) { return lerp(p.zD, p.zC, t) + 0.12f; };
    const float inner0 = std::max(rearEdge(t0), rearEdge(t1)),
                inner1 = std::min(frontEdge(t0), frontEdge(t1));
    const float reach = inner1 - inner0;
    const int panes = reach > 1.8f ? 3 : reach > 1.05f ? 2 : 1;
    constexpr float pillar = 0.08f;
    Geometry left;
    for (int i = 0; i < panes; ++i) {
        // Pane i runs from split i (back) to split i + 1 (front); the outer ones follow
        // the slanted pillars.
        const float back = lerp(inner0, inner1, float(i) / panes) + (i > 0 ? pillar / 2 : 0);
        const float ahead =
            lerp(inner0, inner1, float(i + 1) / panes) - (i + 1 < panes ? pillar / 2 : 0);
        std::vector<Vec3> c;
        c.push_back(at(i + 1 == panes ? frontEdge(t0) : ahead, t0));
        c.push_back(at(i + 1 == panes ? frontEdge(t1) : ahead, t1));
        c.push_back(at(i == 0 ? rearEdge(t1) : back, t1));
        c.push_back(at(i == 0 ? rearEdge(t0) : back, t0));
        panel(left, c, outward);
    }
    g.append(left);
    g.append(left.mirroredX());
}

struct Lamp {
    float halfWidth, width, top, height;  // on a cap: outer edge, width, top edge, height
};

Lamp lampOn(const Profile& p, float z, float shareOfWidth, float minWidth, float maxWidth,
            const CarShape& s) {
    const float top = p.top(z) - 0.04f, low = std::max(p.bottom(z), s.groundClearance + 0.2f);
    return {p.halfWidth(z) - 0.04f, std::clamp(shareOfWidth * s.width, minWidth, maxWidth), top,
            std::clamp(0.35f * (top - low), 0.05f, 0.14f)};
}

void lamps(CarGeometry& out, const Profile& p, const CarShape& s) {
    const Lamp head = lampOn(p, p.front, 0.22f, 0.26f, 0.42f, s);
    const Lamp tail = lampOn(p, p.rear, 0.2f, 0.24f, 0.38f, s);
    for (float side : {-1.0f, 1.0f}) {
        auto span = [side](float outer, float inner) {
            return side > 0 ? std::pair{inner, outer} : std::pair{-outer, -inner};
        };
        auto [h0, h1] = span(head.halfWidth, head.halfWidth - head.width);
        panel(out.headlamps, rectangleAtZ(h0, h1, head.top - head.height, head.top, p.front),
              Vec3::forward());
        auto [t0, t1] = span(tail.halfWidth, tail.halfWidth - tail.width);
        panel(out.tailLamps, rectangleAtZ(t0, t1, tail.top - tail.height, tail.top, p.rear),
              -Vec3::forward());
        const float inner = tail.halfWidth - tail.width - 0.02f;
        auto [r0, r1] = span(inner, inner - 0.09f);
        panel(out.reverseLamps,
              rectangleAtZ(r0, r1, tail.top - tail.height * 0.75f, tail.top, p.rear),
              -Vec3::forward());
    }
    // The grille between the headlamps.
    const float grille = head.halfWidth - head.width - 0.04f;
    if (grille > 0.1f) {
        panel(out.trim,
              rectangleAtZ(-grille, grille, head.top - head.height, head.top - 0.01f, p.front),
              Vec3::forward(), {0.05f, 0.05f, 0.06f, 1});
    }
}

// Bumpers in the body's colour wrap the ends in plan over a dark lip, number plates on
// their faces.
void bumpers(CarGeometry& out, const Profile& p, const CarShape& s, Color paint) {
    const Color dark{0.12f, 0.12f, 0.13f, 1}, plate{0.93f, 0.93f, 0.86f, 1};
    const float lip = s.groundClearance - 0.01f, low = lip + 0.05f, high = low + 0.15f;
    // Plan (x, z) as an extrusion's section (x, -z), swept up from `from`.
    auto wrap = [](Geometry& g, float hw, float in, float out, float cut, float from, float height,
                   Color c) {
        const float end = out > in ? 1.0f : -1.0f;
        const std::vector<Vec2> plan = {
            {-hw, -in},       {hw, -in},         {hw, -(out - end * cut)},
            {hw - cut, -out}, {-hw + cut, -out}, {-hw, -(out - end * cut)}};
        addExtrusion(g, {{0, from, 0}, Quat::axisAngle(Vec3::right(), -kPi / 2)}, plan, height, c);
    };
    for (float end : {1.0f, -1.0f}) {
        const float tip = end > 0 ? p.front : p.rear;
        const float hw = p.halfWidth(tip - end * 0.1f) + 0.015f, in = tip - end * 0.25f,
                    face = tip + end * 0.03f;
        wrap(out.paint, hw, in, face, 0.09f, low, high - low, paint);
        wrap(out.trim, hw - 0.03f, in, face - end * 0.02f, 0.08f, lip, low - lip, dark);
        panel(out.trim, rectangleAtZ(-0.25f, 0.25f, low + 0.02f, low + 0.12f, face),
              Vec3::forward() * end, plate);
    }
    // Dark sills between the arches.
    const float sillFront = s.wheelbase / 2 - p.archRadius,
                sillRear = -s.wheelbase / 2 + p.archRadius;
    for (float side : {-1.0f, 1.0f}) {
        addBox(out.trim,
               {{side * (s.width / 2 - 0.02f), s.groundClearance + 0.035f,
                 (sillFront + sillRear) / 2}},
               {0.05f, 0.07f, sillFront - sillRear}, dark);
    }
}

void mirrors(CarGeometry& out, const Profile& p, Color paint) {
    const float z = p.zA - 0.14f, y = p.belt + 0.07f;
    for (float side : {-1.0f, 1.0f}) {
        addBox(out.paint, {{side * (p.cabinBase() + 0.14f), y, z}}, {0.13f, 0.09f, 0.08f}, paint);
        addBox(out.trim, {{side * (p.cabinBase() + 0.05f), y - 0.02f, z}}, {0.1f, 0.03f, 0.04f},
               {0.1f, 0.1f, 0.1f, 1});
    }
}

void spoiler(Geometry& g, const Profile& p, const CarShape& s, Color paint) {
    const float z = p.rear + 0.2f, y = p.top(z);
    addBox(g, {{0, y + 0.11f, z}}, {s.width - 0.26f, 0.035f, 0.24f}, paint);
    for (float side : {-1.0f, 1.0f})
        addBox(g, {{side * (s.width / 2 - 0.38f), y + 0.05f, z}}, {0.05f, 0.1f, 0.08f}, paint);
}

}  // namespace

CarGeometry carGeometry(const CarShape& s, CarDetail detail) {
    const Profile p(s, detail);
    const Color white{1, 1, 1, 1};
    CarGeometry out;
    body(out.paint, p, white);
    cabin(out.paint, p, white);
    mirrors(out, p, white);
    if (s.spoiler) spoiler(out.paint, p, s, white);
    glass(out.glass, p);
    lamps(out, p, s);
    bumpers(out, p, s, white);
    return out;
}

}  // namespace engine
