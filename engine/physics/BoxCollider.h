#pragma once
// A box collider; `size` is the full edge length along each local axis.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3::one()) : size_(size) {}
    Vec3 size() const { return size_; }
    void setSize(Vec3 size);
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;

private:
    Vec3 size_;
};

}  // namespace engine
