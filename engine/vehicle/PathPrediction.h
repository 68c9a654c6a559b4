#pragma once
// Where a point fixed on a car goes if the car keeps its present steering angle: with
// Ackermann steering and no slip the rear axle's centre rolls on a circle round the
// turning centre, which lies on the rear axle's line, wheelbase / tan(angle) to the
// side, and every point of the car turns round that centre with it.
//
// Positions are in the car's own space (+X right, +Z forward, the object's origin
// under the middle of the wheelbase); `distance` is the travel of the rear axle's
// centre, negative backwards.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct CarPathShape {
    float wheelbase = 2.5f;
    float steerDegrees = 0;  // at the wheels, right positive
};

// The point `local` after the car has travelled `distance`.
Vec3 pointAfter(const CarPathShape& car, Vec3 local, float distance);

// `segments + 1` positions of `local` from now (distance 0) to `distance`, evenly
// spaced in travel.
std::vector<Vec3> pathOf(const CarPathShape& car, Vec3 local, float distance, int segments);

}  // namespace engine
