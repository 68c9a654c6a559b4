#pragma once
// Makes a hit obstacle blink: its material swaps to newMat and back five times, half
// a second apart, always ending on the normal material.
#include "engine/core/Component.h"
#include "engine/graphics/Material.h"

class MaterialChangeOnCollision : public engine::Component {
public:
    engine::MaterialRef newMat;
    engine::MaterialRef oldMat;

    void onCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Routine changeColor();
};
