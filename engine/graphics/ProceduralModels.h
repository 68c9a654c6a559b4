#pragma once
// Low-poly models assembled from primitive shapes as child objects, so that parts
// (a wheel, the paint) can move or change on their own.
#include <array>

#include "engine/core/Object.h"
#include "engine/graphics/Material.h"

namespace engine {

// A car's measures. The body is drawn from its side profile: a bonnet that falls by
// `noseDrop` from the belt line to the nose, a boot that falls by `tailDrop` to the
// tail, arches over the wheels, and the cabin on the belt line, its roof `roofLength`
// long and `roofShift` ahead of the cabin's centre (forward for a long sloping back,
// back for an upright hatch).
struct CarShape {
    float length = 4.2f;
    float width = 1.8f;
    float bodyHeight = 0.75f;    // from the sill to the belt line
    float groundClearance = 0.18f;
    float cabinLength = 2.2f;
    float cabinHeight = 0.6f;
    float cabinOffset = -0.15f;  // cabin centre behind the car centre (negative is back)
    float roofLength = 1.4f;
    float roofShift = 0;
    float noseDrop = 0.14f;
    float tailDrop = 0.08f;
    bool spoiler = false;
    int spokes = 5;  // of each wheel's rim
    float wheelbase = 2.55f;
    float track = 1.55f;
    float wheelRadius = 0.33f;
    float wheelWidth = 0.22f;
};

// The lamps that light up while driving: the tail lamps glow brighter when braking,
// the reversing lamps only in reverse.
struct CarLampMaterials {
    MaterialRef brake;
    MaterialRef reverse;
};

struct CarModelParts {
    Object* body = nullptr;  // carries the paint material
    std::array<Object*, 4> wheels{};  // front-left, front-right, rear-left, rear-right
    CarLampMaterials lamps;           // this car's own
};

// Builds the model under `root`, whose origin is on the ground under the centre of
// the wheelbase, facing +Z: the painted body, glass that mirrors the sky, trim, lamps,
// four wheels (tyres and spoked rims, each wheel an object of its own to turn) and a
// soft contact shadow on the ground. A parked car is drawn with less detail, its unlit
// lamps part of its trim (no lamp materials); a driven car (or one on show) has all of
// it and lamps of its own.
enum class CarUse { parked, driven };
CarModelParts buildCarModel(Object& root, const CarShape& shape, const MaterialRef& paint,
                            CarUse use = CarUse::parked);

// The lamps' glow for a car's state.
void lightCarLamps(const CarLampMaterials& lamps, bool braking, bool reversing);

// A simple standing person, 1.75 m tall, under `root` (origin at the feet).
Object& buildPersonModel(Object& root, const MaterialRef& clothes);

}  // namespace engine
