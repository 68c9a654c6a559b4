#include "engine/vehicle/CarRig.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <vector>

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
        // Candidates from the broadphase; boxes (ground slabs, kerbs) get an exact
        // slab test, other shapes Bullet's GJK cast. Bullet's default convex cast
        // is too noisy against large boxes for a suspension.
        struct Candidates : btBroadphaseRayCallback {
            Candidates(const btVector3& from, const btVector3& to) {
                btVector3 dir = (to - from).normalized();
                for (int i = 0; i < 3; ++i) {
                    m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
                    m_signs[i] = m_rayDirectionInverse[i] < 0;
                }
                m_lambda_max = dir.dot(to - from);
            }
            bool process(const btBroadphaseProxy* proxy) override {
                objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
                return true;
            }
            std::vector<const btCollisionObject*> objects;
        } candidates(from, to);
        auto& bullet = world_.bullet();
        bullet.getBroadphase()->rayTest(from, to, candidates);

        const btCollisionObject* closest = nullptr;
        btScalar best = 1;
        btVector3 bestNormal(0, 1, 0);
        for (const btCollisionObject* object : candidates.objects) {
            if (object == &self_ || !object->hasContactResponse()) continue;
            btScalar fraction;
            btVector3 normal;
            const btCollisionShape* shape = object->getCollisionShape();
            if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
                if (!rayBox(*object, *static_cast<const btBoxShape*>(shape), from, to, fraction,
                            normal)) {
                    continue;
                }
            } else {
                btCollisionWorld::ClosestRayResultCallback single(from, to);
                single.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
                btCollisionWorld::rayTestSingle(btTransform(btMatrix3x3::getIdentity(), from),
                                                btTransform(btMatrix3x3::getIdentity(), to),
                                                const_cast<btCollisionObject*>(object), shape,
                                                object->getWorldTransform(), single);
                if (!single.hasHit()) continue;
                fraction = single.m_closestHitFraction;
                normal = single.m_hitNormalWorld;
            }
            if (fraction < best) {
                best = fraction;
                bestNormal = normal;
                closest = object;
            }
        }
        if (!closest) return nullptr;
        result.m_hitPointInWorld = from.lerp(to, best);
        result.m_hitNormalInWorld = bestNormal.normalized();
        result.m_distFraction = best;
        return const_cast<btCollisionObject*>(closest);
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
