#pragma once
// A sphere collider; the radius grows with the largest axis of the object's scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : radius_(radius) {}
    float radius() const { return radius_; }
    void setRadius(float radius);
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;

private:
    float radius_;
};

}  // namespace engine
