/*
 * Forwards presses to the shared driving buttons; disabling also releases, so a hidden pad is not
 * left held.
 */
#include "game/scenes/DrivingButtonPad.h"

void DrivingButtonPad::onPointerDown(const engine::PointerEvent&) {
    if (buttons) buttons->press(button);
}

void DrivingButtonPad::onPointerUp(const engine::PointerEvent&) {
    if (buttons) buttons->release(button);
}

void DrivingButtonPad::onDisable() {
    if (buttons) buttons->release(button);
}
