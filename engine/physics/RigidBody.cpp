/*
 * Keeps a body's settings and velocities usable whether or not a Bullet body exists. The fields
 * hold the settings; while bullet_ is set, the setters also pass changes on, and velocities are
 * read from Bullet instead of from the fields. Enabling and disabling enter and leave the
 * PhysicsWorld.
 */
#include "engine/physics/RigidBody.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/Engine.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void RigidBody::onEnable() { PhysicsWorld::of(object().engine()).add(*this); }

void RigidBody::onDisable() {
    // Read before the body leaves the world: velocity() asks Bullet while bullet_ is set, and
    // these copies keep the motion for the time without one.
    velocity_ = velocity();
    angularVelocity_ = angularVelocity();
    if (auto* world = object().engine().system<PhysicsWorld>()) world->remove(*this);
}

void RigidBody::setMass(float mass) {
    mass_ = std::max(0.0f, mass);
    if (auto* world = object().engine().system<PhysicsWorld>(); world && bullet_) {
        world->refresh(*this);
    }
}

void RigidBody::setKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    // Set before the velocities are cleared: when freezing, the setters then touch only the fields
    // and applyState zeroes the Bullet body; when releasing, they zero both.
    kinematic_ = kinematic;
    // Frozen or released, the body starts from rest where it is now.
    setVelocity({});
    setAngularVelocity({});
    if (bullet_) {
        applyState();
        object().engine().system<PhysicsWorld>()->refresh(*this);
    }
}

void RigidBody::setUseGravity(bool use) {
    useGravity_ = use;
    if (bullet_) applyState();
}

void RigidBody::setSleepAllowed(bool allowed) {
    sleepAllowed_ = allowed;
    if (bullet_) applyState();
}

void RigidBody::applyState() {
    int flags = bullet_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (kinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    bullet_->setCollisionFlags(flags);
    if (kinematic_) {
        bullet_->setLinearVelocity({0, 0, 0});
        bullet_->setAngularVelocity({0, 0, 0});
    }
    // Forced because Bullet's plain setActivationState will not leave DISABLE_DEACTIVATION. For
    // the same reason the activate call at the end does not undo it.
    if (kinematic_ || !sleepAllowed_) {
        bullet_->forceActivationState(DISABLE_DEACTIVATION);
    } else if (bullet_->getActivationState() == DISABLE_DEACTIVATION) {
        bullet_->forceActivationState(ACTIVE_TAG);
    }
    if (!useGravity_) {
        // The flag keeps the world's gravity from being written to this body; the gravity it
        // already holds has to be zeroed separately.
        bullet_->setFlags(bullet_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        bullet_->setGravity({0, 0, 0});
    } else {
        bullet_->setFlags(bullet_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        bullet_->setGravity(toBt(object().engine().system<PhysicsWorld>()->gravity()));
    }
    bullet_->activate(true);
}

Vec3 RigidBody::velocity() const {
    return bullet_ ? fromBt(bullet_->getLinearVelocity()) : velocity_;
}

void RigidBody::setVelocity(Vec3 velocity) {
    velocity_ = kinematic_ ? Vec3{} : velocity;
    if (!bullet_ || kinematic_) return;
    bullet_->setLinearVelocity(toBt(velocity));
    bullet_->activate(true);
}

Vec3 RigidBody::angularVelocity() const {
    return bullet_ ? fromBt(bullet_->getAngularVelocity()) : angularVelocity_;
}

void RigidBody::setAngularVelocity(Vec3 velocity) {
    angularVelocity_ = kinematic_ ? Vec3{} : velocity;
    if (!bullet_ || kinematic_) return;
    bullet_->setAngularVelocity(toBt(velocity));
    bullet_->activate(true);
}

}  // namespace engine
