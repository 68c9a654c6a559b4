#pragma once
// The Bullet side of a car: a raycast vehicle on a chassis body whose wheels feel
// every solid object (static or moving) except the chassis itself and triggers.
// Before and after each Bullet update it calls back, so the controller can set
// forces and cap speed inside the physics step.
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <functional>
#include <memory>

namespace engine {

class PhysicsWorld;

class CarRig {
public:
    // `before` returns false to skip this step's vehicle update (a frozen chassis).
    using BeforeStep = std::function<bool(float dt)>;
    using AfterStep = std::function<void(float dt)>;
    CarRig(PhysicsWorld& world, btRigidBody& chassis, BeforeStep before, AfterStep after);
    ~CarRig();
    CarRig(const CarRig&) = delete;
    CarRig& operator=(const CarRig&) = delete;

    btRaycastVehicle& vehicle();
    btRigidBody& chassis() const { return chassis_; }
    btRaycastVehicle::btVehicleTuning& tuning() { return tuning_; }

private:
    class Raycaster;
    class Vehicle;
    PhysicsWorld& world_;
    btRigidBody& chassis_;
    btRaycastVehicle::btVehicleTuning tuning_;
    std::unique_ptr<Raycaster> raycaster_;
    std::unique_ptr<Vehicle> vehicle_;
};

}  // namespace engine
