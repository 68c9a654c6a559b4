/*
 * Supplies the distances and headings that the level checks are built on. The distance functions
 * lean on each other: rectRect() passes one rectangle's edges to segmentRect(), which works in the
 * other rectangle's frame and uses pointSegment() for its corners. Headings are in degrees, 0
 * along +z and 90 along +x.
 */
#include "game/content/RouteGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content::route_geometry {

float P::length() const {
    return std::hypot(x, z);
}

// The inverse of world(): with yaw 90, a point 1 m along +x from the centre becomes local (0, 1).
P Rect::local(P p) const {
    float r = yaw * engine::kDegToRad;
    P d = p - centre;
    return {d.x * std::cos(r) - d.z * std::sin(r), d.x * std::sin(r) + d.z * std::cos(r)};
}

P Rect::world(P l) const {
    float r = yaw * engine::kDegToRad;
    return centre + P{std::cos(r), -std::sin(r)} * l.x + P{std::sin(r), std::cos(r)} * l.z;
}

bool Rect::contains(P p) const {
    P l = local(p);
    return std::abs(l.x) <= halfAcross && std::abs(l.z) <= halfAlong;
}

Rect footprint(const Box& b) {
    return {{b.pos.x, b.pos.z}, b.yaw, b.size.x / 2, b.size.z / 2};
}

float pointSegment(P p, P a, P b) {
    P ab = b - a;
    float len2 = ab.dot(ab);
    // Clamping keeps the nearest point on the segment; a segment without length is treated as the
    // point a, which avoids dividing by zero.
    float t = len2 > 0 ? std::clamp((p - a).dot(ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).length();
}

float segmentRect(P a, P b, const Rect& r) {
    P la = r.local(a), lb = r.local(b);
    // Clip the segment against the box (Liang-Barsky): any part inside means contact.
    float t0 = 0, t1 = 1;
    P d = lb - la;
    auto clip = [&](float p, float q) {
        // The segment runs parallel to this side, so it lies within it either entirely or not at
        // all.
        if (p == 0) return q >= 0;
        float t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    if (clip(-d.x, la.x + r.halfAcross) && clip(d.x, r.halfAcross - la.x) &&
        clip(-d.z, la.z + r.halfAlong) && clip(d.z, r.halfAlong - la.z)) {
        return 0;
    }
    auto toBox = [&](P l) {
        float dx = std::max(std::abs(l.x) - r.halfAcross, 0.0f);
        float dz = std::max(std::abs(l.z) - r.halfAlong, 0.0f);
        return std::hypot(dx, dz);
    };
    // Without contact, the shortest distance involves an end of the segment or a corner of the
    // box, so these six candidates suffice.
    float best = std::min(toBox(la), toBox(lb));
    for (float sx : {-1.0f, 1.0f}) {
        for (float sz : {-1.0f, 1.0f}) {
            best = std::min(best, pointSegment({sx * r.halfAcross, sz * r.halfAlong}, la, lb));
        }
    }
    return best;
}

float rectRect(const Rect& a, const Rect& b) {
    // If b lies wholly within a, no edge of a meets it, so the centres are tested first.
    if (a.contains(b.centre) || b.contains(a.centre)) return 0;
    P c[4] = {a.world({-a.halfAcross, -a.halfAlong}), a.world({a.halfAcross, -a.halfAlong}),
              a.world({a.halfAcross, a.halfAlong}), a.world({-a.halfAcross, a.halfAlong})};
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < 4; ++i) best = std::min(best, segmentRect(c[i], c[(i + 1) % 4], b));
    return best;
}

float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    // Leaves a value above -180 and at most 180: 270 becomes -90.
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

std::vector<Segment> segmentsOf(const std::vector<Waypoint>& r) {
    std::vector<Segment> out;
    for (std::size_t i = 1; i < r.size(); ++i) {
        // The waypoint a segment arrives at decides whether it is reversed. A car backing along -z
        // moves at 180 but keeps heading 0.
        Segment s{{r[i - 1].x, r[i - 1].z}, {r[i].x, r[i].z}, r[i].drive == Drive::reverse};
        P d = s.b - s.a;
        s.length = d.length();
        float motion = std::atan2(d.x, d.z) * kRadToDeg;
        s.heading = wrapDegrees(s.reverse ? motion + 180 : motion);
        out.push_back(s);
    }
    return out;
}

}  // namespace content::route_geometry
