/*
 * Stores collider settings and reports an active collider's changes to the physics world, which
 * onEnable joins, creating it if needed, and onDisable leaves.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::setTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    changed();
}

void Collider::setCenter(Vec3 center) {
    center_ = center;
    changed();
}

void Collider::setFriction(float friction) {
    friction_ = friction;
    changed();
}

void Collider::changed() {
    // An inactive collider is not in the world; onEnable() adds it with its current values.
    if (!isActiveAndEnabled()) return;
    if (auto* world = object().engine().system<PhysicsWorld>()) world->refresh(*this);
}

void Collider::onEnable() { PhysicsWorld::of(object().engine()).add(*this); }

void Collider::onDisable() {
    if (auto* world = object().engine().system<PhysicsWorld>()) world->remove(*this);
}

}  // namespace engine
