/*
 * Turns pointer drags into a wheel angle and feeds it to the active car. A press must come before
 * a drag, since it sets the bearing the first drag is measured from; update then writes the
 * steering, and onDisable resets it.
 */
#include "engine/vehicle/SteeringWheel.h"

#include "engine/core/Engine.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/VehicleRegistry.h"
#include "engine/vehicle/VehicleSettings.h"

namespace engine {

float SteeringWheel::bearing(Vec2 pointer) const {
    // 0 straight up, clockwise positive, in degrees.
    return std::atan2(pointer.x - center.x, center.y - pointer.y) / kDegToRad;
}

void SteeringWheel::press(Vec2 pointer) {
    held_ = true;
    lastBearing_ = bearing(pointer);
}

void SteeringWheel::drag(Vec2 pointer) {
    if (!held_) return;
    float now = bearing(pointer);
    float turn = now - lastBearing_;
    // Bearings jump at straight down: going from 170 to -170 gives -340, which becomes a clockwise
    // turn of 20 degrees.
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    lastBearing_ = now;
    angle_ = std::clamp(angle_ + turn, -maxAngle, maxAngle);
}

void SteeringWheel::update() {
    const bool shown =
        VehicleSettings::of(object().engine()).mobileController == MobileController::SteeringWheel;
    if (display && display->activeSelf() != shown) display->setActive(shown);

    if (!held_) {
        const float step = returnSpeed * Time::deltaTime();
        // Stopping at zero keeps a long frame from carrying the wheel past centre.
        angle_ = angle_ > 0 ? std::max(0.0f, angle_ - step) : std::min(0.0f, angle_ + step);
    }
    CarController* car = VehicleRegistry::activePlayerVehicle();
    if (!car) return;
    // Write while in use, and once more on coming back to centre.
    if (held_ || angle_ != 0 || feeding_) {
        car->setSteerInput(steer());
        object().engine().input().setScreenAxis("Horizontal", steer());
    }
    feeding_ = held_ || angle_ != 0;
}

void SteeringWheel::onDisable() {
    // No later update will write the centred value, so the axis is zeroed here.
    if (feeding_ || angle_ != 0) object().engine().input().setScreenAxis("Horizontal", 0);
    held_ = feeding_ = false;
    angle_ = 0;
}

}  // namespace engine
