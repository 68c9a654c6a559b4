#pragma once
// The on-screen steering wheel: dragging around its centre turns it (up to maxAngle
// either way for full lock), letting go springs it back. While turned or held it
// feeds the active player vehicle's steering and the screen side of the virtual
// axis "Horizontal". It shows in the steering-wheel layout only. Positions are in
// screen pixels, y down.
#include "engine/core/Component.h"

namespace engine {

class SteeringWheel : public Component {
public:
    float maxAngle = 270;     // degrees of wheel turn for full lock
    float returnSpeed = 540;  // degrees per second back to centre when let go
    Vec2 center{};            // the wheel's centre on screen
    Object* display = nullptr;  // the wheel's picture, shown in its layout only

    void press(Vec2 pointer);
    void drag(Vec2 pointer);
    void release() { held_ = false; }

    bool held() const { return held_; }
    float angle() const { return angle_; }  // degrees, clockwise positive
    float steer() const { return angle_ / maxAngle; }

    void update() override;
    void onDisable() override;

private:
    float bearing(Vec2 pointer) const;
    bool held_ = false;
    float angle_ = 0;
    float lastBearing_ = 0;
    bool feeding_ = false;
};

}  // namespace engine
