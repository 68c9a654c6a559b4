#pragma once
// Scrolls a material's texture along u at a steady speed (an animated arrow sign).
#include "engine/core/Component.h"
#include "engine/graphics/Material.h"

namespace engine {

class TextureScroller : public Component {
public:
    MaterialRef material;
    Vec2 speed{0.5f, 0};  // texture widths per second

    void update() override;
};

}  // namespace engine
