/*
 * Keeps the state of the on-screen controls and writes it to the active car. Button events change
 * the pedals and the vertical axis at once, while steering is only noted and then eased in update.
 * Disabling releases every button, so no pedal stays held.
 */
#include "engine/vehicle/DrivingButtons.h"

#include "engine/core/Engine.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/VehicleRegistry.h"
#include "engine/vehicle/VehicleSettings.h"

namespace engine {

void DrivingButtons::set(DrivingButton button, bool down) {
    switch (button) {
        case DrivingButton::Throttle:
            // The held flag is separate from the value because setThrottle can set a value with no
            // button down; the axis follows the flags alone.
            throttleHeld_ = down;
            throttle_ = down ? 1.0f : 0.0f;
            break;
        case DrivingButton::Brake:
            brakeHeld_ = down;
            brake_ = down ? 1.0f : 0.0f;
            break;
        case DrivingButton::Left: left_ = down; break;
        case DrivingButton::Right: right_ = down; break;
        case DrivingButton::Handbrake: handbrake_ = down; break;
    }
    // Both pedals held: the brake wins.
    if (button == DrivingButton::Throttle || button == DrivingButton::Brake)
        object().engine().input().setScreenAxis("Vertical", brakeHeld_ ? -1.0f : throttleHeld_ ? 1.0f : 0.0f);
}

void DrivingButtons::onDisable() {
    for (DrivingButton b : {DrivingButton::Throttle, DrivingButton::Brake, DrivingButton::Left, DrivingButton::Right,
                            DrivingButton::Handbrake})
        release(b);
    // Cleared only if the arrows were steering, so another source's value on this axis is left
    // alone.
    if (steer_ != 0) object().engine().input().setScreenAxis("Horizontal", 0);
    steer_ = 0;
}

void DrivingButtons::update() {
    const bool arrows =
        VehicleSettings::of(object().engine()).mobileController == MobileController::TouchButtons;
    if (steerButtons && steerButtons->activeSelf() != arrows) steerButtons->setActive(arrows);

    CarController* car = VehicleRegistry::activePlayerVehicle();
    if (!car) return;
    car->setThrottleInput(throttle_);
    car->setBrakeInput(brake_);
    // The device's handbrake (Space) works alongside the on-screen one.
    car->setHandbrakeInput(std::max(handbrake(), object().engine().input().getAxis("Handbrake")));
    // Steering is only written while the arrows are in use, so other sources (the
    // wheel, the keyboard) keep it otherwise.
    const float target = (right_ ? 1.0f : 0.0f) - (left_ ? 1.0f : 0.0f);
    // The frame that eases steer_ back to 0 still writes that 0; later frames stop here.
    if (target == 0 && steer_ == 0) return;
    // At 4 units per second, a 0.05 s frame moves 0.2, so full lock takes five frames.
    const float step = steerSpeed * Time::deltaTime();
    steer_ = steer_ < target ? std::min(steer_ + step, target) : std::max(steer_ - step, target);
    car->setSteerInput(steer_);
    object().engine().input().setScreenAxis("Horizontal", steer_);
}

}  // namespace engine
