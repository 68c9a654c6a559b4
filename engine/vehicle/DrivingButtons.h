#pragma once
// The on-screen pedal and arrow buttons. Widgets (or game code) press and release
// them, or set throttle and brake directly; every frame the set feeds the active
// player vehicle its throttle, brake and handbrake, and, while an arrow is held or
// easing back, its steering. Like an on-screen stick, held pedals and arrows also
// drive the screen side of the virtual axes ("Vertical" +1 throttle, -1 brake;
// "Horizontal" the eased steering), so a component that reads the axes sees them.
// The arrows show only in the touch-button layout.
#include "engine/core/Component.h"

namespace engine {

enum class DrivingButton { Throttle, Brake, Left, Right, Handbrake };

class DrivingButtons : public Component {
public:
    float steerSpeed = 4;           // steering units per second while an arrow is held
    Object* steerButtons = nullptr;  // the arrow group, shown in the touch layout only

    void press(DrivingButton button) { set(button, true); }
    void release(DrivingButton button) { set(button, false); }
    void setThrottle(float value) { throttle_ = clamp01(value); }
    void setBrake(float value) { brake_ = clamp01(value); }

    float throttle() const { return throttle_; }
    float brake() const { return brake_; }
    float handbrake() const { return handbrake_ ? 1.0f : 0.0f; }
    float steer() const { return steer_; }

    void update() override;
    void onDisable() override;

private:
    void set(DrivingButton button, bool down);
    float throttle_ = 0, brake_ = 0, steer_ = 0;
    bool throttleHeld_ = false, brakeHeld_ = false;
    bool left_ = false, right_ = false, handbrake_ = false;
};

}  // namespace engine
