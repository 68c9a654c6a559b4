/*
 * Copies the valid index triples, scaled, into a Bullet triangle mesh and wraps it in a shape that
 * owns that mesh. If no triangle is usable, there is no shape at all.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/BulletConvert.h"

namespace engine {

namespace {

// Bullet's mesh shape only points at its triangles; this one keeps them alive.
struct MeshStorage {
    std::unique_ptr<btTriangleMesh> mesh;
};

// MeshStorage is the first base, so the mesh exists before Bullet's shape is built on it and is
// freed after that shape.
class OwnedMeshShape : private MeshStorage, public btBvhTriangleMeshShape {
public:
    explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> triangles)
        : MeshStorage{std::move(triangles)}, btBvhTriangleMeshShape(mesh.get(), true) {}
};

}  // namespace

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(Vec3 scale) const {
    auto mesh = std::make_unique<btTriangleMesh>();
    // A trailing incomplete triple is ignored: 7 indices give two triangles.
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        std::uint32_t a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
        if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) {
            Log::error("mesh collider on " + object().name + ": triangle " +
                       std::to_string(i / 3) + " refers past the last vertex");
            continue;
        }
        mesh->addTriangle(toBt(vertices_[a].scaled(scale)), toBt(vertices_[b].scaled(scale)),
                          toBt(vertices_[c].scaled(scale)));
    }
    // PhysicsWorld keeps a collider with a null shape out of the simulation.
    if (mesh->getNumTriangles() == 0) return nullptr;
    return std::make_unique<OwnedMeshShape>(std::move(mesh));
}

}  // namespace engine
