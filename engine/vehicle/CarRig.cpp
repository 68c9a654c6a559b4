#include "engine/vehicle/CarRig.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Exact ray against a box (slab test in the box's space); Bullet's convex casts lose
// precision on large boxes such as ground slabs. Returns false on a miss.
bool rayBox(const btCollisionObject& object, const btBoxShape& box, const btVector3& from,
            const btVector3& to, btScalar& fraction, btVector3& normal) {
    const btTransform inverse = object.getWorldTransform().inverse();
    const btVector3 a = inverse * from, d = inverse * to - a;
    const btVector3 half = box.getHalfExtentsWithMargin();
    btScalar enter = 0, leave = 1;
    int axis = -1;
    btScalar sign = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-9f) {
            if (a[i] < -half[i] || a[i] > half[i]) return false;
            continue;
        }
        btScalar t0 = (-half[i] - a[i]) / d[i], t1 = (half[i] - a[i]) / d[i];
        btScalar s = -1;
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1;
        }
        if (t0 > enter) {
            enter = t0;
            axis = i;
            sign = s;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    if (axis < 0) return false;  // starts inside
    btVector3 local(0, 0, 0);
    local[axis] = sign;
    fraction = enter;
    normal = object.getWorldTransform().getBasis() * local;
    return true;
}

}  // namespace

class CarRig::Raycaster : public btVehicleRaycaster {
public:
    Raycaster(PhysicsWorld& world, const btCollisionObject& self) : world_(world), self_(self) {}

    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override {
        struct Closest : btCollisionWorld::ClosestRayResultCallback {
            Closest(const btVector3& a, const btVector3& b, const btCollisionObject& self)
                : ClosestRayResultCallback(a, b), self(self) {}
            btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit,
                                     bool normalInWorldSpace) override {
                const btCollisionObject& object = *hit.m_collisionObject;
                if (&object == &self || !object.hasContactResponse()) return m_closestHitFraction;
                if (object.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE) {
                    btScalar fraction;
                    btVector3 normal;
                    if (!rayBox(object, *static_cast<const btBoxShape*>(object.getCollisionShape()),
                                m_rayFromWorld, m_rayToWorld, fraction, normal)) {
                        return m_closestHitFraction;
                    }
                    hit.m_hitFraction = fraction;
                    hit.m_hitNormalLocal = normal;
                    normalInWorldSpace = true;
                }
                if (hit.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
                return ClosestRayResultCallback::addSingleResult(hit, normalInWorldSpace);
            }
            const btCollisionObject& self;
        } closest(from, to, self_);
        // The default convex ray cast is noisy against large boxes (a ground slab);
        // the GJK cast is exact enough for a suspension.
        closest.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        world_.bullet().rayTest(from, to, closest);
        if (!closest.hasHit()) return nullptr;
        result.m_hitPointInWorld = closest.m_hitPointWorld;
        result.m_hitNormalInWorld = closest.m_hitNormalWorld.normalized();
        result.m_distFraction = closest.m_closestHitFraction;
        return const_cast<btCollisionObject*>(closest.m_collisionObject);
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
    world_.addAction(*vehicle_);
}

CarRig::~CarRig() { world_.removeAction(*vehicle_); }

btRaycastVehicle& CarRig::vehicle() { return *vehicle_; }

}  // namespace engine
