/*
 * Measures the car's first box collider, and keeps the default footprint when there is none or it
 * is a trigger.
 */
#include "game/gameplay/CarFootprint.h"

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/vehicle/CarController.h"

CarFootprint footprintOf(const engine::CarController& car) {
    CarFootprint f;
    const auto* box = car.object().getComponentInChildren<engine::BoxCollider>();
    if (!box || box->isTrigger()) return f;
    const engine::Transform& own = box->object().transform();
    // Goes through world space, so a box on an offset or turned child still lands correctly in the
    // car's space.
    f.centre = car.transform().inverseTransformPoint(own.transformPoint(box->center()));
    f.half = box->size().scaled(own.lossyScale()) * 0.5f;
    return f;
}
