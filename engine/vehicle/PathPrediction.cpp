#include "engine/vehicle/PathPrediction.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kStraight = 0.05f;  // degrees below which the car drives straight on
}

Vec3 pointAfter(const CarPathShape& car, Vec3 local, float distance) {
    if (std::abs(car.steerDegrees) < kStraight) return local + Vec3{0, 0, distance};
    // Signed radius: positive when the turning centre lies to the right.
    const float radius = car.wheelbase / std::tan(car.steerDegrees * kDegToRad);
    const float turn = distance / radius;  // yaw, positive turns +Z towards +X
    const float cx = radius, cz = -car.wheelbase / 2;
    const float x = local.x - cx, z = local.z - cz;
    const float c = std::cos(turn), s = std::sin(turn);
    return {cx + x * c + z * s, local.y, cz - x * s + z * c};
}

std::vector<Vec3> pathOf(const CarPathShape& car, Vec3 local, float distance, int segments) {
    std::vector<Vec3> points;
    segments = std::max(segments, 1);
    points.reserve(static_cast<std::size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) points.push_back(pointAfter(car, local, distance * i / segments));
    return points;
}

}  // namespace engine
