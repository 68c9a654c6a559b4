#pragma once
// Poses its object (the camera) behind and above a car, looking at it, easing
// towards that pose each frame. Distance and height 0 give a bonnet view: the camera
// sits at `bonnetOffset` on the car and looks where the car looks, without easing.
// Without a target it follows the active player vehicle.
#include "engine/core/Component.h"

namespace engine {

class FollowCamera : public Component {
public:
    float distance = 6;     // metres behind the car
    float height = 2.2f;    // metres above the car
    float lookHeight = 1;   // metres above the car's origin the camera looks at
    float smoothing = 6;    // how fast it catches up, per second; 0 snaps
    Vec3 bonnetOffset{0, 1.1f, 0.6f};

    void setTarget(Object* target);
    // The followed object: the target, else the active player vehicle's object.
    Object* target() const;
    // Jumps to the followed pose now (after a respawn or a cut).
    void snap();

    void lateUpdate() override;

private:
    void follow(float blend);
    Weak<Object> target_;
    bool placed_ = false;
};

}  // namespace engine
