/*
 * Each frame, turns the virtual axes into throttle, brake, steering and handbrake inputs for
 * whichever vehicle the registry reports as active, and does nothing when there is none.
 */
#include "engine/app/demo/KeyboardDriving.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/VehicleRegistry.h"

namespace engine {

void KeyboardDriving::update() {
    CarController* car = VehicleRegistry::activePlayerVehicle();
    if (!car) return;
    const Input& input = object().engine().input();
    float drive = input.getAxis("Vertical");
    // One signed axis feeds two pedals: -0.4 gives throttle 0 and brake 0.4, so both are never
    // pressed together.
    car->setThrottleInput(std::max(drive, 0.0f));
    car->setBrakeInput(std::max(-drive, 0.0f));
    car->setSteerInput(input.getAxis("Horizontal"));
    car->setHandbrakeInput(input.getAxis("Handbrake"));
}

}  // namespace engine
