#pragma once
// Feeds the virtual axes "Horizontal" and "Vertical" (keyboard, pad, on-screen stick)
// into the active player car: the horizontal axis steers as it is, the vertical one
// presses the throttle or the brake of the on-screen pedals by its sign alone.
#include "engine/core/Component.h"
#include "engine/vehicle/DrivingButtons.h"

class InputManagerPortrait : public engine::Component {
public:
    engine::DrivingButtons* mobileButtons = nullptr;

    void update() override;

private:
    float h = 0;
    float v = 0;
};
