#pragma once
// Base of the collider components. A collider is solid (bodies bounce off it) or a
// trigger (it only reports overlaps). It is part of the nearest RigidBody on its own
// object or an ancestor; without one it is static and moves only when game code moves
// its object. A disabled collider, or one on an inactive object, is out of the world.
//
// Shapes take the object's scale when the collider joins the world; change a shape's
// size through its setters, which re-enter it at once.
#include <memory>

#include "engine/core/Component.h"

class btCollisionShape;

namespace engine {

class Collider : public Component {
public:
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);

    // Offset of the shape's centre in the object's local space.
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center);

    float friction() const { return friction_; }
    void setFriction(float friction);

    // Static triangle meshes cannot be part of a moving body.
    virtual bool staticOnly() const { return false; }
    // Builds the Bullet shape for the given world scale of the object.
    virtual std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const = 0;

    void onEnable() override;
    void onDisable() override;

protected:
    // Re-enters the world after a shape or flag change.
    void changed();

private:
    bool trigger_ = false;
    Vec3 center_{};
    float friction_ = 0.6f;
};

}  // namespace engine
