#pragma once
// Scrolls the main texture of its object's first material by `Animationspeed` texture
// units per second, after the frame's updates, while the object's renderer is enabled.
#include "engine/core/Component.h"

class Animationtexture : public engine::Component {
public:
    engine::Vec2 Animationspeed{-0.5f, 0.0f};
    engine::Vec2 uvOffset{};

    void lateUpdate() override;
};
