#pragma once
// Triangles built in code, on the CPU: a position, a normal, texture coordinates and a
// colour per vertex, in the engine's frame. A finished geometry becomes a CustomMesh,
// shared and immutable, that any number of renderers draw (MeshKind::Custom); its key
// names its contents, so the renderer uploads each distinct one once, whoever made it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color{1, 1, 1, 1};  // multiplies the material where it asks for vertex colours
};

// Texture coordinates of a quad's corners, in the order its corners are given.
struct QuadUv {
    Vec2 a{0, 1}, b{1, 1}, c{1, 0}, d{0, 0};
    // A rectangle u0..u1 by v0..v1, v0 at the quad's first edge.
    static QuadUv rect(float u0, float v0, float u1, float v1) {
        return {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    }
};

class Geometry {
public:
    std::uint32_t addVertex(const MeshVertex& v);
    // A triangle facing where (b - a) x (c - a) points.
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // A flat triangle facing as the one above.
    void addTriangle(Vec3 a, Vec3 b, Vec3 c, Color color = {});
    // A flat quad, corners in order round its edge, facing where (b - a) x (d - a) points.
    void addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color = {}, const QuadUv& uv = {});
    // A flat convex polygon, corners in order, facing as addQuad's; uv from `uvOf`.
    void addPolygon(const std::vector<Vec3>& corners, Color color, Vec2 (*uvOf)(Vec3) = nullptr);
    // Another geometry turned by `rotation`, then moved by `offset`.
    void append(const Geometry& other, Vec3 offset = {}, Quat rotation = {});
    // Reflected through the plane x = 0, still facing outwards.
    Geometry mirroredX() const;
    // The same triangles with vertices that are equal in every field merged.
    Geometry welded() const;
    // Every vertex's colour multiplied by `tint`.
    void tint(Color tint);

    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
    bool empty() const { return indices_.empty(); }

private:
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

struct CustomMesh {
    Geometry geometry;
    std::string key;  // the same for the same triangles, whoever built them
};

using CustomMeshRef = std::shared_ptr<const CustomMesh>;

CustomMeshRef makeCustomMesh(Geometry geometry);

}  // namespace engine
