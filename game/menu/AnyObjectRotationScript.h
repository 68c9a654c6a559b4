#pragma once
// Spins its object at `Rotation` x `Speed` degrees per second about its own axes.
#include "engine/core/Component.h"

class AnyObjectRotationScript : public engine::Component {
public:
    engine::Vec3 Rotation{};
    float Speed = 0;

    void update() override;
};
