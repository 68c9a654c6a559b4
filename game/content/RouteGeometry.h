#pragma once
// Plane geometry of a level seen from above (x, z), for the checks that prove a route:
// footprints of boxes, distances between the route's segments and them, and the route
// cut into segments with the car's heading on each.
#include <vector>

#include "game/content/LevelData.h"

namespace content::route_geometry {

inline constexpr float kRadToDeg = 180.0f / engine::kPi;

struct P {
    float x = 0, z = 0;
    P operator-(P o) const { return {x - o.x, z - o.z}; }
    P operator+(P o) const { return {x + o.x, z + o.z}; }
    P operator*(float s) const { return {x * s, z * s}; }
    float dot(P o) const { return x * o.x + z * o.z; }
    float length() const;
};

// The footprint of a box on the ground, in the box's own frame.
struct Rect {
    P centre;
    float yaw = 0;  // degrees
    float halfAcross = 0, halfAlong = 0;

    P local(P p) const;
    P world(P l) const;
    bool contains(P p) const;
};

Rect footprint(const Box& b);
float pointSegment(P p, P a, P b);
// Distance between a segment and a rectangle, 0 when they touch.
float segmentRect(P a, P b, const Rect& r);
float rectRect(const Rect& a, const Rect& b);
float wrapDegrees(float d);

// One leg of the route between two waypoints, with the car's heading on it.
struct Segment {
    P a, b;
    bool reverse = false;
    float heading = 0;  // car heading in degrees
    float length = 0;
};
std::vector<Segment> segmentsOf(const std::vector<Waypoint>& route);

}  // namespace content::route_geometry
