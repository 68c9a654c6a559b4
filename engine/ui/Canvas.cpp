/*
 * Converts between window pixels and canvas units with one uniform scale, worked out afresh from
 * the window size on each call, and keeps an event system present.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

namespace engine {

float Canvas::scaleFactor() const {
    // The floor of 1 keeps a zero reference from dividing by zero. A 2400 x 1080 window gives
    // ratios 1.25 and 1, so the scale is 1 and the canvas is 2400 units wide.
    float sx = static_cast<float>(Screen::width()) / std::max(referenceResolution.x, 1.0f);
    float sy = static_cast<float>(Screen::height()) / std::max(referenceResolution.y, 1.0f);
    return std::min(sx, sy);
}

Vec2 Canvas::size() const {
    float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

Vec2 Canvas::screenToCanvas(Vec2 px) const {
    float s = scaleFactor();
    return {px.x / s, (static_cast<float>(Screen::height()) - px.y) / s};
}

Vec2 Canvas::canvasToScreen(Vec2 c) const {
    float s = scaleFactor();
    return {c.x * s, static_cast<float>(Screen::height()) - c.y * s};
}

void Canvas::awake() {
    if (!EventSystem::current()) object().addComponent<EventSystem>();
}

void Canvas::update() {
    if (!EventSystem::current()) object().addComponent<EventSystem>();
}

}  // namespace engine
