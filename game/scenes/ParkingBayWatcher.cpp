/*
 * Compares the pose of a car with the pose of the bay, and turns the answer into a timer that
 * switches the box collider on the watcher's own object. fixedUpdate() runs the test through
 * holds() and adds fixed time steps to still_ while it passes.
 */
#include "game/scenes/ParkingBayWatcher.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleRegistry.h"
#include "game/content/ParkRule.h"
#include "game/gameplay/CarFootprint.h"

using engine::Vec3;

bool ParkingBayWatcher::holds(const engine::CarController& car) const {
    content::Bay bay;
    bay.pos = transform().position();
    // The yaw goes from radians to degrees: a quarter turn, pi/2, becomes 90.
    bay.yaw = transform().rotation().yaw() / engine::kDegToRad;
    bay.size = size;
    bay.facing = facing;
    const CarFootprint footprint = footprintOf(car);
    const Vec3 centre = car.transform().transformPoint(footprint.centre);
    const Vec3 forward = car.transform().forward();
    return content::standsInBay(
        bay, {{centre.x, centre.z}, {forward.x, forward.z}, footprint.half.x, footprint.half.z});
}

void ParkingBayWatcher::fixedUpdate() {
    auto* box = object().getComponent<engine::BoxCollider>();
    engine::CarController* car = engine::VehicleRegistry::activePlayerVehicle();
    if (!box || !car) return;
    auto* body = car->object().getComponent<engine::RigidBody>();
    if (body && body->isKinematic()) return;  // held by the game: the watch waits
    const bool resting = holds(*car) && car->currentSpeed() < content::kParkedKmh;
    // One failing step drops the count to zero, so the rest must be unbroken.
    still_ = resting ? still_ + engine::Time::fixedDeltaTime() : 0;
    const bool parked = still_ >= content::kParkedSeconds;
    if (box->enabled() != parked) box->setEnabled(parked);
}
