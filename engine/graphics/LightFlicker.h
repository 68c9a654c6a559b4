#pragma once
// Makes the Light on its object flicker like a fire: its intensity wavers round
// `intensity` by up to `amount` of it, a few times a second, in scaled time (a paused
// game holds the flame still). The pattern is fixed, so runs look alike.
#include "engine/core/Component.h"

namespace engine {

class LightFlicker : public Component {
public:
    float intensity = 2.0f;
    float amount = 0.35f;  // share of `intensity`, 0..1
    float speed = 1.0f;    // flickers faster above 1

    void update() override;

private:
    float time_ = 0;
};

}  // namespace engine
