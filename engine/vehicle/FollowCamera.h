#pragma once
// Poses its object (the camera) on a car, in one of three views:
//   Chase    behind and above the car, looking at it, easing towards that pose each
//            frame (distance and height 0 give the bonnet view, as before views); a
//            solid between the car and that pose (a hedge or wall behind the start)
//            lifts the camera until it sees over it, else brings it in front of it;
//   TopDown  straight above the car, looking down, the car's heading up the screen;
//   Bonnet   at `bonnetOffset` on the car, looking where the car looks, without easing.
// Without a target it follows the active player vehicle.
#include "engine/core/Component.h"

namespace engine {

class FollowCamera : public Component {
public:
    enum class View { Chase, TopDown, Bonnet };
    View view = View::Chase;
    float distance = 6;     // metres behind the car
    float height = 2.2f;    // metres above the car
    float lookHeight = 1;   // metres above the car's origin the camera looks at
    float smoothing = 6;    // how fast it catches up, per second; 0 snaps
    Vec3 bonnetOffset{0, 1.1f, 0.6f};  // the driving scenes sit it at a driver's eyes
    float topDownHeight = 15;  // metres above the car in the top-down view

    void setTarget(Object* target);
    // The followed object: the target, else the active player vehicle's object.
    Object* target() const;
    // Jumps to the followed pose now (after a respawn, a cut or a change of view).
    void snap();

    void lateUpdate() override;

private:
    void follow(float blend);
    // `wanted`, lifted or brought in so that nothing solid stands between it and `sight`.
    Vec3 inSight(Vec3 sight, Vec3 wanted, const Object& car) const;
    Weak<Object> target_;
    bool placed_ = false;
};

}  // namespace engine
