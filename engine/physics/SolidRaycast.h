#pragma once
// The one ray test of the physics layer: the nearest solid object a segment meets,
// triggers and one given object left out. Boxes (ground slabs, kerbs, walls) get an
// exact slab test, other shapes Bullet's GJK cast: Bullet's default convex cast is
// too noisy against large boxes for a suspension or a distance sensor.
#include <LinearMath/btVector3.h>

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

}  // namespace engine
