#pragma once
// Forces the steering-wheel layout of the on-screen controls in the scene that
// carries it; the stored controls choice is neither read nor changed.
#include "engine/core/Component.h"

class CarControlsChange : public engine::Component {
public:
    void start() override;
};
