#include "engine/core/Input.h"

#include <algorithm>

namespace engine {

float Input::getAxis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

void Input::setAxis(const std::string& name, float value) {
    axes_[name] = std::clamp(value, -1.0f, 1.0f);
}

void Input::setPointer(Vec2 position, bool held) {
    pointer_ = position;
    pointerHeld_ = held;
}

void Input::setKey(Key key, bool down) {
    if (down) {
        if (!held_.contains(key)) pressed_.insert(key);
        held_.insert(key);
    } else {
        held_.erase(key);
    }
}

void Input::endFrame() {
    pressed_.clear();
    dragAxis_ = 0;
}

}  // namespace engine
