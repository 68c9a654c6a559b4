/*
 * Gathers device and on-screen input and answers queries by axis, key or bound action. Held keys
 * last until released, while presses and the drag amount are cleared by endFrame.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float valueOf(const std::map<std::string, float, std::less<>>& axes, std::string_view name) {
    auto it = axes.find(name);
    return it == axes.end() ? 0.0f : it->second;
}
}  // namespace

float Input::getAxis(std::string_view name) const {
    const float device = valueOf(axes_, name), screen = valueOf(screenAxes_, name);
    // The stronger push wins and a tie goes to the device: 0.4 there and -0.9 on screen give -0.9.
    return std::abs(screen) > std::abs(device) ? screen : device;
}

void Input::setAxis(const std::string& name, float value) {
    axes_[name] = std::clamp(value, -1.0f, 1.0f);
}

void Input::setScreenAxis(const std::string& name, float value) {
    screenAxes_[name] = std::clamp(value, -1.0f, 1.0f);
}

void Input::setPointer(Vec2 position, bool held) {
    pointer_ = position;
    pointerHeld_ = held;
}

void Input::setKey(Key key, bool down) {
    if (down) {
        // A repeated down for a held key adds no new press. Release leaves pressed_ untouched, so
        // a quick tap stays recorded there until endFrame.
        if (!held_.contains(key)) pressed_.insert(key);
        held_.insert(key);
    } else {
        held_.erase(key);
    }
}

std::optional<Key> Input::anyKeyPressed() const {
    for (Key key : pressed_) {
        if (keyPressed(key)) return key;
    }
    return std::nullopt;
}

bool Input::actionHeld(Action action) const {
    for (Key key : bindings_.keysOf(action)) {
        if (keyHeld(key)) return true;
    }
    return false;
}

bool Input::actionPressed(Action action) const {
    for (Key key : bindings_.keysOf(action)) {
        if (keyPressed(key)) return true;
    }
    return false;
}

void Input::endFrame() {
    pressed_.clear();
    dragAxis_ = 0;
}

}  // namespace engine
