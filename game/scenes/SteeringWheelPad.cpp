/*
 * Passes pointer events on to the wheel: a press first moves the wheel's centre to the middle of
 * this rect on screen, and a release or a disable ends the hold.
 */
#include "game/scenes/SteeringWheelPad.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void SteeringWheelPad::centreWheel() {
    auto* rect = object().getComponent<engine::RectTransform>();
    engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas) return;
    const engine::Quad q = rect->canvasQuad();
    // Opposite corners average to the middle. The caller has already checked that wheel is set.
    wheel->center = canvas->canvasToScreen((q[0] + q[2]) * 0.5f);
}

void SteeringWheelPad::onPointerDown(const engine::PointerEvent& event) {
    if (!wheel) return;
    centreWheel();
    wheel->press(event.screenPosition);
}

void SteeringWheelPad::onPointerUp(const engine::PointerEvent&) {
    if (wheel) wheel->release();
}

void SteeringWheelPad::onDrag(const engine::PointerEvent& event) {
    if (wheel) wheel->drag(event.screenPosition);
}

void SteeringWheelPad::onDisable() {
    if (wheel) wheel->release();
}
