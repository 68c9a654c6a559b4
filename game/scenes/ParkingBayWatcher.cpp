#include "game/scenes/ParkingBayWatcher.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/VehicleRegistry.h"

using engine::Vec3;

bool ParkingBayWatcher::holds(Vec3 position, Vec3 forward) const {
    auto* box = object().getComponent<engine::BoxCollider>();
    if (!box) return false;
    const Vec3 half = box->size() * 0.5f;
    const Vec3 local = transform().inverseTransformPoint(position) - box->center();
    if (std::abs(local.x) > half.x || std::abs(local.y) > half.y || std::abs(local.z) > half.z) {
        return false;
    }
    const Vec3 axis = transform().forward();
    const float flatCar = std::hypot(forward.x, forward.z);
    if (flatCar < 1e-6f) return false;
    const float cosine = std::abs(axis.x * forward.x + axis.z * forward.z) / flatCar;
    return cosine >= std::cos(maxAngleDegrees * engine::kDegToRad);
}

void ParkingBayWatcher::fixedUpdate() {
    auto* box = object().getComponent<engine::BoxCollider>();
    if (!box) return;
    engine::CarController* car = engine::VehicleRegistry::activePlayerVehicle();
    bool parked = false;
    if (car) {
        // The centre of the car's body box, else its origin.
        auto* body = car->object().getComponent<engine::BoxCollider>();
        const Vec3 centre = car->transform().transformPoint(body ? body->center() : Vec3{});
        parked = holds(centre, car->transform().forward());
    }
    if (box->enabled() != parked) box->setEnabled(parked);
}
