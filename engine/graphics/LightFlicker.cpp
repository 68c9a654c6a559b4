#include "engine/graphics/LightFlicker.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/graphics/Light.h"

namespace engine {

void LightFlicker::update() {
    auto* light = object().getComponent<Light>();
    if (!light) return;
    time_ += Time::deltaTime() * speed;
    // Three waves that never line up: a slow swell, a lick and a quick crackle.
    const float wave = 0.5f * std::sin(time_ * 5.1f) + 0.3f * std::sin(time_ * 11.7f + 1.3f) +
                       0.2f * std::sin(time_ * 23.3f + 0.4f);
    light->intensity = intensity * (1 + amount * wave);
}

}  // namespace engine
