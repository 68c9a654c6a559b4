#pragma once
// A simulated body. Its shape is made of the solid colliders on its object and on
// descendants that have no body of their own. Dynamic bodies are moved by the physics
// and written back to their object after every step; moving the object from game code
// teleports the body (keeping its velocity). Kinematic bodies follow their object.
//
// Drag: each step the velocity is multiplied by 1 / (1 + drag * step), so drag 100
// holds a body on the spot and drag 0.01 barely slows it. Angular drag likewise.
#include "engine/core/Component.h"

class btRigidBody;

namespace engine {

class RigidBody : public Component {
public:
    explicit RigidBody(float mass = 1.0f) : mass_(mass) {}

    float mass() const { return mass_; }
    void setMass(float mass);

    float drag() const { return drag_; }
    void setDrag(float drag) { drag_ = std::max(0.0f, drag); }
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag) { angularDrag_ = std::max(0.0f, drag); }

    // Making a body kinematic freezes it at once where it is; clearing the flag lets
    // it move again from rest.
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);

    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);

    // Bodies at rest fall asleep unless told not to (a car's suspension needs it).
    bool sleepAllowed() const { return sleepAllowed_; }
    void setSleepAllowed(bool allowed);

    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 velocity);

    // The Bullet body while this component is in the world, else null (for the
    // vehicle layer).
    btRigidBody* bullet() const { return bullet_; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    // Pushes the flags onto the Bullet body.
    void applyState();

    float mass_;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool sleepAllowed_ = true;
    Vec3 velocity_{};
    Vec3 angularVelocity_{};
    btRigidBody* bullet_ = nullptr;
};

}  // namespace engine
