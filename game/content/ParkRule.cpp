/*
 * Decides whether a car's place and direction satisfy a bay, by projecting both onto the bay's own
 * axes instead of comparing angles.
 */
#include "game/content/ParkRule.h"

#include <cmath>

namespace content {

// The result is not wrapped: yaw 90 reversed in gives 270, so differences need wrapDegrees().
float parkedHeading(const Bay& bay) { return bay.facing == Facing::reverseIn ? bay.yaw + 180 : bay.yaw; }

bool standsInBay(const Bay& bay, const CarOnGround& car, float spare) {
    const float length = std::hypot(car.forward.x, car.forward.y);
    if (length < 1e-6f) return false;
    const engine::Vec2 f = car.forward * (1 / length);
    const engine::Vec2 r{f.y, -f.x};  // the car's right, seen from above
    const float yaw = bay.yaw * engine::kDegToRad;
    const engine::Vec2 along{std::sin(yaw), std::cos(yaw)}, across{along.y, -along.x};

    const float wanted = bay.facing == Facing::reverseIn ? -1.0f : 1.0f;
    // The cosine shrinks as the angle grows, so anything below cos(15), about 0.966, is turned too
    // far.
    if (wanted * (f.x * along.x + f.y * along.y) < std::cos(kParkAlignDegrees * engine::kDegToRad)) return false;

    const float halfAcross = bay.size.x / 2 - spare, halfAlong = bay.size.y / 2 - spare;
    // Both shapes are convex, so four corners inside mean the whole car is inside.
    for (float side : {-1.0f, 1.0f}) {
        for (float end : {-1.0f, 1.0f}) {
            const engine::Vec2 corner = car.centre + r * (side * car.halfWidth) + f * (end * car.halfLength);
            const engine::Vec2 d{corner.x - bay.pos.x, corner.y - bay.pos.z};
            if (std::abs(d.x * across.x + d.y * across.y) > halfAcross) return false;
            if (std::abs(d.x * along.x + d.y * along.y) > halfAlong) return false;
        }
    }
    return true;
}

}  // namespace content
