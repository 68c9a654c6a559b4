#pragma once
// The box a car takes up, in its own space: the bounds of its body's solid box (the
// first box collider on the car or under it). The aids measure and draw from its edges.
#include "engine/core/Math.h"

namespace engine {
class CarController;
}

struct CarFootprint {
    engine::Vec3 centre{};
    engine::Vec3 half{0.9f, 0.7f, 2.1f};  // half width, height, length
    float front() const { return centre.z + half.z; }
    float rear() const { return centre.z - half.z; }
    float bottom() const { return centre.y - half.y; }
};

CarFootprint footprintOf(const engine::CarController& car);
