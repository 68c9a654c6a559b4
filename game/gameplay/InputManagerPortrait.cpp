/*
 * Each frame, polls two input axes and passes them on: steering goes straight to the active player
 * car, the pedals through the on-screen buttons.
 */
#include "game/gameplay/InputManagerPortrait.h"

#include "engine/core/Engine.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/VehicleRegistry.h"

using namespace engine;

void InputManagerPortrait::update() {
    const Input& input = object().engine().input();
    h = input.getAxis("Horizontal");
    v = input.getAxis("Vertical");
    CarController* car = VehicleRegistry::activePlayerVehicle();
    if (!car) return;
    car->setSteerInput(h);
    if (!mobileButtons) return;
    // A v of exactly 0 releases both pedals.
    mobileButtons->setThrottle(v > 0 ? 1.0f : 0.0f);
    mobileButtons->setBrake(v < 0 ? 1.0f : 0.0f);
}
