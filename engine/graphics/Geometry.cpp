/*
 * Builds indexed triangle lists on the CPU and turns a finished one into an immutable mesh that
 * can be shared. The add functions append vertices first and then indices pointing at them, and
 * flat shapes get fresh vertices per face so their edges stay hard. append and mirroredX rework
 * whole geometries while keeping winding and normals in agreement. makeCustomMesh is the last
 * step: it welds, derives the key from what is left, then moves the geometry into the mesh.
 */
#include "engine/graphics/Geometry.h"

#include <cstdio>
#include <cstring>
#include <unordered_map>

namespace engine {

namespace {

// FNV-1a over the raw bytes: geometry built the same way hashes the same.
struct Hash {
    // Carries over between calls of add, so a key depends on the order of the bytes but not on how
    // they were split.
    std::uint64_t value = 14695981039346656037ull;
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value ^= bytes[i];
            value *= 1099511628211ull;
        }
    }
};

}  // namespace

std::uint32_t Geometry::addVertex(const MeshVertex& v) {
    vertices_.push_back(v);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void Geometry::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices_.insert(indices_.end(), {a, b, c});
}

void Geometry::addTriangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    const Vec3 n = (b - a).cross(c - a).normalized();
    const std::uint32_t i = addVertex({a, n, {0, 1}, color});
    addVertex({b, n, {1, 1}, color});
    addVertex({c, n, {0.5f, 0}, color});
    // The three vertices were pushed one after another, so their indices follow on from the first.
    addTriangle(i, i + 1, i + 2);
}

void Geometry::addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, const QuadUv& uv) {
    // The diagonals' cross product: the same facing, and sound when two corners meet.
    Vec3 n = (c - a).cross(d - b).normalized();
    std::uint32_t i0 = addVertex({a, n, uv.a, color});
    std::uint32_t i1 = addVertex({b, n, uv.b, color});
    std::uint32_t i2 = addVertex({c, n, uv.c, color});
    std::uint32_t i3 = addVertex({d, n, uv.d, color});
    // Both halves share the diagonal a-c and the one normal.
    addTriangle(i0, i1, i2);
    addTriangle(i0, i2, i3);
}

void Geometry::addPolygon(const std::vector<Vec3>& corners, Color color, Vec2 (*uvOf)(Vec3)) {
    if (corners.size() < 3) return;
    Vec3 n{};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        // Each cross product is as long as twice its triangle's area, so slivers barely sway the
        // sum and a straight run of corners adds nothing to it.
        n += (corners[i] - corners[0]).cross(corners[i + 1] - corners[0]);
    }
    n = n.normalized();
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (Vec3 p : corners) addVertex({p, n, uvOf ? uvOf(p) : Vec2{}, color});
    // A fan from the first corner: five corners give (0,1,2), (0,2,3) and (0,3,4). This covers the
    // outline properly only while it is convex.
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i)
        addTriangle(first, first + i, first + i + 1);
}

void Geometry::append(const Geometry& other, Vec3 offset, Quat rotation) {
    // Taken before any vertex is copied: with 8 vertices already here, the other geometry's index
    // 3 becomes 11.
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (MeshVertex v : other.vertices_) {
        v.position = rotation.rotate(v.position) + offset;
        v.normal = rotation.rotate(v.normal);
        vertices_.push_back(v);
    }
    for (std::uint32_t i : other.indices_) indices_.push_back(base + i);
}

Geometry Geometry::mirroredX() const {
    Geometry m;
    m.vertices_ = vertices_;
    for (MeshVertex& v : m.vertices_) {
        v.position.x = -v.position.x;
        v.normal.x = -v.normal.x;
    }
    // A reflection turns every triangle inside out; swapping two corners turns it back.
    m.indices_.reserve(indices_.size());
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        m.indices_.insert(m.indices_.end(), {indices_[i], indices_[i + 2], indices_[i + 1]});
    }
    return m;
}

void Geometry::tint(Color t) {
    for (MeshVertex& v : vertices_)
        v.color = {v.color.r * t.r, v.color.g * t.g, v.color.b * t.b, v.color.a * t.a};
}

Geometry Geometry::welded() const {
    // Vertices equal in every field are one: the renderer shades each once.
    struct Key {
        // Twelve floats leave no padding, so comparing and hashing raw bytes is sound. The match
        // is exact to the bit: 0.0 and -0.0 stay separate vertices.
        float f[12];
        bool operator==(const Key& o) const { return std::memcmp(f, o.f, sizeof f) == 0; }
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            Hash h;
            h.add(k.f, sizeof k.f);
            return std::size_t(h.value);
        }
    };
    Geometry out;
    std::unordered_map<Key, std::uint32_t, KeyHash> seen;
    std::vector<std::uint32_t> remap(vertices_.size());
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const MeshVertex& v = vertices_[i];
        const Key k{{v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z,
                     v.uv.x, v.uv.y, v.color.r, v.color.g, v.color.b, v.color.a}};
        // The value offered is the next free slot, and a key already present keeps its old one.
        // Vertices A, B, A give remap 0, 1, 0 and two vertices out.
        auto [it, isNew] = seen.try_emplace(k, static_cast<std::uint32_t>(out.vertices_.size()));
        if (isNew) out.vertices_.push_back(v);
        remap[i] = it->second;
    }
    out.indices_.reserve(indices_.size());
    for (std::uint32_t i : indices_) out.indices_.push_back(remap[i]);
    return out;
}

CustomMeshRef makeCustomMesh(Geometry geometry) {
    // Welding comes before hashing, so the key describes the vertices and indices that are really
    // stored.
    geometry = geometry.welded();
    Hash h;
    for (const MeshVertex& v : geometry.vertices()) {
        const float f[] = {v.position.x, v.position.y, v.position.z, v.normal.x,
                           v.normal.y,   v.normal.z,   v.uv.x,       v.uv.y,
                           v.color.r,    v.color.g,    v.color.b,    v.color.a};
        h.add(f, sizeof f);
    }
    // Indices are hashed in order, so the same triangles added in another order get another key.
    h.add(geometry.indices().data(), geometry.indices().size() * sizeof(std::uint32_t));
    char key[40];
    std::snprintf(key, sizeof key, "custom/%016llx/%d", static_cast<unsigned long long>(h.value),
                  geometry.triangleCount());
    auto mesh = std::make_shared<CustomMesh>();
    mesh->geometry = std::move(geometry);
    mesh->key = key;
    return mesh;
}

}  // namespace engine
