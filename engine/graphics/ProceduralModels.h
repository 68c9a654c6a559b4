#pragma once
// Low-poly models assembled from primitive shapes as child objects, so that parts
// (a wheel, the paint) can move or change on their own.
#include <array>

#include "engine/core/Object.h"
#include "engine/graphics/Material.h"

namespace engine {

struct CarShape {
    float length = 4.2f;
    float width = 1.8f;
    float bodyHeight = 0.75f;    // from the sill to the belt line
    float groundClearance = 0.18f;
    float cabinLength = 2.2f;
    float cabinHeight = 0.6f;
    float cabinOffset = -0.15f;  // cabin centre behind the car centre (negative is back)
    float cabinTaper = 0.18f;    // how much the roof is smaller than the cabin base
    float wheelbase = 2.55f;
    float track = 1.55f;
    float wheelRadius = 0.33f;
    float wheelWidth = 0.22f;
};

struct CarModelParts {
    Object* body = nullptr;  // carries the paint material
    std::array<Object*, 4> wheels{};  // front-left, front-right, rear-left, rear-right
    std::array<Object*, 2> headlights{};
};

// Builds the model under `root`, whose origin is on the ground under the centre of
// the wheelbase, facing +Z.
CarModelParts buildCarModel(Object& root, const CarShape& shape, const MaterialRef& paint);

// A simple standing person, 1.75 m tall, under `root` (origin at the feet).
Object& buildPersonModel(Object& root, const MaterialRef& clothes);

}  // namespace engine
