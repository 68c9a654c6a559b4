/*
 * Turns a full edge length into the half extents Bullet's box takes, made positive so a mirrored
 * scale still gives a valid box.
 */
#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/BulletConvert.h"

namespace engine {

void BoxCollider::setSize(Vec3 size) {
    size_ = size;
    changed();
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(Vec3 scale) const {
    Vec3 half = size_.scaled(scale) * 0.5f;
    return std::make_unique<btBoxShape>(
        toBt(Vec3{std::abs(half.x), std::abs(half.y), std::abs(half.z)}));
}

}  // namespace engine
