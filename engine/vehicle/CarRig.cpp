/*
 * Runs a Bullet raycast vehicle as an action of the physics world, with two callbacks wrapped
 * around its update. In each step before_ sets the forces, the base class casts the wheel rays
 * through Raycaster and applies the impulses, then after_ sees the result. The rig owns neither
 * world nor chassis, and the world must outlive it.
 */
#include "engine/vehicle/CarRig.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SolidRaycast.h"

namespace engine {

class CarRig::Raycaster : public btVehicleRaycaster {
public:
    Raycaster(PhysicsWorld& world, const btCollisionObject& self) : world_(world), self_(self) {}

    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override {
        const SolidRayHit hit = castSolidRay(world_.bullet(), from, to, &self_);
        // Bullet takes null as no ground under the wheel, and any other pointer as contact.
        if (!hit.object) return nullptr;
        result.m_hitPointInWorld = from.lerp(to, hit.fraction);
        result.m_hitNormalInWorld = hit.normal;
        result.m_distFraction = hit.fraction;
        return const_cast<btCollisionObject*>(hit.object);
    }

private:
    PhysicsWorld& world_;
    const btCollisionObject& self_;
};

class CarRig::Vehicle : public btRaycastVehicle {
public:
    Vehicle(const btVehicleTuning& tuning, btRigidBody* chassis, btVehicleRaycaster* raycaster,
            BeforeStep before, AfterStep after)
        : btRaycastVehicle(tuning, chassis, raycaster),
          before_(std::move(before)),
          after_(std::move(after)) {}

    void updateAction(btCollisionWorld* world, btScalar dt) override {
        // A refusal leaves the base class untouched, so no ray is cast and no impulse reaches the
        // chassis.
        if (!before_(static_cast<float>(dt))) return;
        btRaycastVehicle::updateAction(world, dt);
        after_(static_cast<float>(dt));
    }

private:
    BeforeStep before_;
    AfterStep after_;
};

CarRig::CarRig(PhysicsWorld& world, btRigidBody& chassis, BeforeStep before, AfterStep after)
    : world_(world),
      chassis_(chassis),
      raycaster_(std::make_unique<Raycaster>(world, chassis)),
      vehicle_(std::make_unique<Vehicle>(tuning_, &chassis, raycaster_.get(), std::move(before),
                                         std::move(after))) {
    // +X right, +Y up, +Z forward, as in the object model.
    vehicle_->setCoordinateSystem(0, 1, 2);
    // Added last, once the axes are set and the vehicle is ready to be stepped.
    world_.addAction(*vehicle_);
}

// Runs before the members are destroyed, so the world is not left with a pointer to a dead
// vehicle.
CarRig::~CarRig() { world_.removeAction(*vehicle_); }

btRaycastVehicle& CarRig::vehicle() { return *vehicle_; }

}  // namespace engine
