#pragma once
// An upright capsule collider (along local +Y); `height` is the full height including
// both caps, never less than the diameter.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius = 0.5f, float height = 2.0f) : radius_(radius), height_(height) {}
    float radius() const { return radius_; }
    float height() const { return height_; }
    void setSize(float radius, float height);
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;

private:
    float radius_;
    float height_;
};

}  // namespace engine
