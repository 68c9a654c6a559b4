#pragma once
// A static triangle mesh (ground, kerbs, ramps): triangles as index triples into
// `vertices`, in the object's local space. It never moves with a body.
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    MeshCollider(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices)
        : vertices_(std::move(vertices)), indices_(std::move(indices)) {}
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    bool staticOnly() const override { return true; }
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;

private:
    std::vector<Vec3> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
