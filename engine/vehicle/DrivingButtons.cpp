#include "engine/vehicle/DrivingButtons.h"

#include "engine/core/Engine.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/VehicleRegistry.h"
#include "engine/vehicle/VehicleSettings.h"

namespace engine {

void DrivingButtons::set(DrivingButton button, bool down) {
    switch (button) {
        case DrivingButton::Throttle: throttle_ = down ? 1.0f : 0.0f; break;
        case DrivingButton::Brake: brake_ = down ? 1.0f : 0.0f; break;
        case DrivingButton::Left: left_ = down; break;
        case DrivingButton::Right: right_ = down; break;
        case DrivingButton::Handbrake: handbrake_ = down; break;
    }
}

void DrivingButtons::update() {
    const bool arrows =
        VehicleSettings::of(object().engine()).mobileController == MobileController::TouchButtons;
    if (steerButtons && steerButtons->activeSelf() != arrows) steerButtons->setActive(arrows);

    CarController* car = VehicleRegistry::activePlayerVehicle();
    if (!car) return;
    car->setThrottleInput(throttle_);
    car->setBrakeInput(brake_);
    car->setHandbrakeInput(handbrake());
    // Steering is only written while the arrows are in use, so other sources (the
    // wheel, the keyboard) keep it otherwise.
    const float target = (right_ ? 1.0f : 0.0f) - (left_ ? 1.0f : 0.0f);
    if (target == 0 && steer_ == 0) return;
    const float step = steerSpeed * Time::deltaTime();
    steer_ = steer_ < target ? std::min(steer_ + step, target) : std::max(steer_ - step, target);
    car->setSteerInput(steer_);
}

}  // namespace engine
