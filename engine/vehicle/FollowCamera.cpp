/*
 * Places the camera on the bonnet, overhead or behind a car after the frame's updates. Both snap
 * and lateUpdate go through follow, where a blend of 1 jumps and less eases. setTarget clears
 * placed_, so a new car is jumped to instead of glided to. The chase view also asks inSight for a
 * spot from which solids do not hide the car.
 */
#include "engine/vehicle/FollowCamera.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/VehicleRegistry.h"

namespace engine {

namespace {
constexpr float kLiftStep = 0.5f;  // metres the camera rises at a time to see over a solid
constexpr float kMostLift = 3.0f;
// The camera must see this point: low at the back of a car, where a hedge hides it first.
constexpr float kSightBack = 2.0f;
constexpr float kSightHeight = 0.4f;
}  // namespace

void FollowCamera::setTarget(Object* target) {
    target_ = target ? target->weak() : Weak<Object>{};
    placed_ = false;
}

Object* FollowCamera::target() const {
    // An unset or destroyed target falls through to the active player's car.
    if (Object* t = target_.get()) return t;
    CarController* car = VehicleRegistry::activePlayerVehicle();
    return car ? &car->object() : nullptr;
}

void FollowCamera::snap() { follow(1); }

void FollowCamera::lateUpdate() {
    if (!placed_) return snap();
    // The exponential makes easing independent of frame rate: with smoothing 5, one 0.1 s frame or
    // two of 0.05 s both cover 39% of the gap.
    follow(smoothing > 0 ? 1 - std::exp(-smoothing * Time::deltaTime()) : 1);
}

void FollowCamera::follow(float blend) {
    Object* t = target();
    if (!t) return;
    // Set only once there is a car, so the camera still jumps when one first appears.
    placed_ = true;
    const Transform& car = t->transform();
    if (view == View::Bonnet || (view == View::Chase && distance == 0 && height == 0)) {
        transform().setPose(car.transformPoint(bonnetOffset), car.rotation());
        return;
    }
    Vec3 heading = car.forward();
    heading.y = 0;
    // A car standing on its nose or tail has no level heading, so world forward stands in.
    heading = heading.length() > 1e-3f ? heading.normalized() : Vec3::forward();
    if (view == View::TopDown) {
        const Vec3 at = lerp(transform().position(), car.position() + Vec3::up() * topDownHeight, blend);
        const Quat down = Quat::euler(kPi / 2, std::atan2(heading.x, heading.z), 0);
        transform().setPose(at, slerp(transform().rotation(), down, blend));
        return;
    }
    const Vec3 lookAt = car.position() + Vec3::up() * lookHeight;
    const Vec3 sight = car.position() - heading * kSightBack + Vec3::up() * kSightHeight;
    const Vec3 wanted = inSight(sight, car.position() - heading * distance + Vec3::up() * height, *t);
    const Vec3 at = lerp(transform().position(), wanted, blend);
    // Aimed from the eased position and not smoothed itself, so the car stays centred while the
    // camera lags behind.
    const Vec3 look = (lookAt - at).normalized();
    const float pitch = std::asin(std::clamp(-look.y, -1.0f, 1.0f));
    transform().setPose(at, Quat::euler(pitch, std::atan2(look.x, look.z), 0));
}

Vec3 FollowCamera::inSight(Vec3 sight, Vec3 wanted, const Object& car) const {
    const auto* world = object().engine().system<PhysicsWorld>();
    if (!world) return wanted;
    const RigidBody* body = car.getComponent<RigidBody>();
    // Tries lifts of 0 to 3 m, seven in all, and takes the first clear one. The car's own body is
    // left out of the rays so it cannot block the view.
    for (float lift = 0; lift <= kMostLift; lift += kLiftStep) {
        const Vec3 at = wanted + Vec3::up() * lift;
        if (!world->raycast(sight, at, body)) return at;
    }
    // Too tall to see over: just in front of it, on the line to the car.
    const auto hit = world->raycast(sight, wanted, body);
    // Stops at 90% of the way to the obstacle: a hit 4 m from the sight point puts the camera at
    // 3.6 m.
    return hit ? lerp(sight, hit->point, 0.9f) : wanted;
}

}  // namespace engine
