/*
 * Finds the nearest solid object on a segment in two stages: gather candidates, then test each
 * shape and keep the smallest fraction. One castSolidRay gathers along the ray through the
 * broadphase; the other takes a list made earlier by objectsInBox and checks the bounds itself for
 * each ray. Both end in nearest, which leaves out triggers and the ignored object. The lists hold
 * borrowed pointers, so they are good only while those objects exist.
 */
#include "engine/physics/SolidRaycast.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine {

namespace {

// Exact ray against a box (slab test in the box's space). Returns false on a miss.
bool rayBox(const btCollisionObject& object, const btBoxShape& box, const btVector3& from, const btVector3& to,
            btScalar& fraction, btVector3& normal) {
    const btTransform inverse = object.getWorldTransform().inverse();
    // The transform has no scale, so a fraction along the segment is the same in the box's space
    // as in the world.
    const btVector3 a = inverse * from, d = inverse * to - a;
    const btVector3 half = box.getHalfExtentsWithMargin();
    // enter and leave bound the part of the segment inside every slab tested so far; starting at 0
    // and 1 keeps out hits behind the start or past the end.
    btScalar enter = 0, leave = 1;
    int axis = -1;
    btScalar sign = 0;
    for (int i = 0; i < 3; ++i) {
        // A segment parallel to this slab would divide by about zero; it misses if it starts
        // outside and is otherwise not limited by this axis.
        if (std::abs(d[i]) < 1e-9f) {
            if (a[i] < -half[i] || a[i] > half[i]) return false;
            continue;
        }
        // With half 1, a -3 and d 4 the crossings are 0.5 and 1: the segment enters by the
        // negative face at 0.5, so the sign is -1. A negative d swaps the two, and entry is by the
        // positive face.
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

// Candidates from the broadphase: every object whose bounds the segment crosses.
struct Candidates : btBroadphaseRayCallback {
    Candidates(const btVector3& from, const btVector3& to) {
        btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // A zero component gets a huge inverse in place of a division by zero.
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
};

// Where the segment meets `object`, if it does.
bool hitObject(const btCollisionObject& object, const btVector3& from, const btVector3& to,
               btScalar& fraction, btVector3& normal) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        return rayBox(object, *static_cast<const btBoxShape*>(shape), from, to, fraction, normal);
    }
    btCollisionWorld::ClosestRayResultCallback single(from, to);
    single.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btCollisionWorld::rayTestSingle(btTransform(btMatrix3x3::getIdentity(), from),
                                    btTransform(btMatrix3x3::getIdentity(), to),
                                    const_cast<btCollisionObject*>(&object), shape,
                                    object.getWorldTransform(), single);
    if (!single.hasHit()) return false;
    fraction = single.m_closestHitFraction;
    normal = single.m_hitNormalWorld;
    return true;
}

// The nearest of `objects` the segment meets; `checkBounds` first rejects those whose
// broadphase bounds it misses (objects gathered by box rather than along the ray).
SolidRayHit nearest(const std::vector<const btCollisionObject*>& objects, const btVector3& from,
                    const btVector3& to, const btCollisionObject* ignore, bool checkBounds) {
    SolidRayHit best;
    for (const btCollisionObject* object : objects) {
        if (object == ignore || !object->hasContactResponse()) continue;
        if (checkBounds) {
            const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
            // btRayAabb reads this as the furthest fraction to accept, so it has to be set to 1
            // afresh for each object.
            btScalar along = 1;
            btVector3 side;
            if (!proxy || !btRayAabb(from, to, proxy->m_aabbMin, proxy->m_aabbMax, along, side)) continue;
        }
        btScalar fraction;
        btVector3 normal;
        if (!hitObject(*object, from, to, fraction, normal)) continue;
        // best starts at fraction 1 and the comparison is strict, so a hit exactly at the end is
        // not counted, and of equal hits the first stays.
        if (fraction < best.fraction) best = {object, fraction, normal.normalized()};
    }
    return best;
}

// Every object whose bounds meet a box.
struct InBox : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    std::vector<const btCollisionObject*> objects;
};

}  // namespace

SolidRayHit castSolidRay(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                         const btCollisionObject* ignore) {
    // A segment shorter than a millionth of a unit has no usable direction to normalize and counts
    // as a miss.
    if ((to - from).length2() < 1e-12f) return {};
    Candidates candidates(from, to);
    world.getBroadphase()->rayTest(from, to, candidates);
    return nearest(candidates.objects, from, to, ignore, false);
}

SolidRayHit castSolidRay(const std::vector<const btCollisionObject*>& objects, const btVector3& from,
                         const btVector3& to, const btCollisionObject* ignore) {
    if ((to - from).length2() < 1e-12f) return {};
    return nearest(objects, from, to, ignore, true);
}

std::vector<const btCollisionObject*> objectsInBox(btCollisionWorld& world, const btVector3& min,
                                                   const btVector3& max) {
    InBox box;
    world.getBroadphase()->aabbTest(min, max, box);
    std::erase_if(box.objects, [](const btCollisionObject* o) { return !o->hasContactResponse(); });
    return box.objects;
}

}  // namespace engine
