#pragma once
// The one ray test of the physics layer: the nearest solid object a segment meets,
// triggers and one given object left out. Boxes (ground slabs, kerbs, walls) get an
// exact slab test, other shapes Bullet's GJK cast: Bullet's default convex cast is
// too noisy against large boxes for a suspension or a distance sensor.
#include <LinearMath/btVector3.h>

#include <vector>

class btCollisionObject;
class btCollisionWorld;

namespace engine {

struct SolidRayHit {
    const btCollisionObject* object = nullptr;  // null on a miss
    btScalar fraction = 1;  // along from..to
    btVector3 normal{0, 1, 0};
};

SolidRayHit castSolidRay(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                         const btCollisionObject* ignore);

// The same test against objects gathered beforehand (`objectsInBox`): for many rays
// within one box, the broadphase is asked once instead of once a ray. A ray that leaves
// the box misses what stands only outside it.
SolidRayHit castSolidRay(const std::vector<const btCollisionObject*>& objects, const btVector3& from,
                         const btVector3& to, const btCollisionObject* ignore);
// The solid objects whose bounds meet the box from `min` to `max`.
std::vector<const btCollisionObject*> objectsInBox(btCollisionWorld& world, const btVector3& min,
                                                   const btVector3& max);

}  // namespace engine
