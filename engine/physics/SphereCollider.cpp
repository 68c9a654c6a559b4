/*
 * Builds a Bullet sphere scaled to its object.
 */
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace engine {

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    changed();
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(Vec3 scale) const {
    // Absolute values keep mirrored scales positive: radius 0.5 at scale (1, -2, 1) gives 1.
    float s = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return std::make_unique<btSphereShape>(radius_ * s);
}

}  // namespace engine
