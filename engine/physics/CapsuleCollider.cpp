/*
 * Builds an upright Bullet capsule from a radius and full height under the object's scale.
 */
#include "engine/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

namespace engine {

void CapsuleCollider::setSize(float radius, float height) {
    radius_ = radius;
    height_ = height;
    changed();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(Vec3 scale) const {
    float r = radius_ * std::max(std::abs(scale.x), std::abs(scale.z));
    float h = std::max(height_ * std::abs(scale.y), 2 * r);
    // Bullet takes the length between the cap centres: radius 0.5 and height 2 give 1.
    return std::make_unique<btCapsuleShape>(r, h - 2 * r);
}

}  // namespace engine
