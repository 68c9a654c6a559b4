/*
 * Advances a material's texture offset by speed times frame time, doing nothing without a
 * material.
 */
#include "engine/app/demo/TextureScroller.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

void TextureScroller::update() {
    if (!material) return;
    Vec2 o = material->mainTextureOffset + speed * Time::deltaTime();
    // Subtracting the floor keeps the offset in 0..1, also when scrolling backwards: -0.25 becomes
    // 0.75.
    material->mainTextureOffset = {o.x - std::floor(o.x), o.y - std::floor(o.y)};
}

}  // namespace engine
