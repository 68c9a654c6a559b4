/*
 * Turns a shape description into a named Ogre mesh and remembers the name, so equal descriptions
 * share one mesh. meshFor() reduces the shape to a text key, and on a miss lets one of the free
 * functions above it fill an empty MeshBuilder, which is then built under that key. The functions
 * share one winding rule, counter-clockwise as seen from outside. Some of them compute vertex
 * indices by arithmetic from zero, so they need a builder with nothing in it.
 */
#include "engine/render/ShapeMeshes.h"

#include <OgreMath.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {

using Ogre::Vector2;
using Ogre::Vector3;

// Meshes are built in Ogre's space (z mirrored, see OgreConvert.h); only the ramp is
// not symmetric in z, so it rises towards Ogre's -z.
void box(MeshBuilder& b, Vector3 h, bool metres) {
    // The corners of a face run counter-clockwise as seen from outside the box; swapping two of
    // them would turn the face inwards.
    b.addQuad({h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, metres);
    b.addQuad({-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, metres);
    b.addQuad({-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, metres);
    b.addQuad({-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, metres);
    b.addQuad({-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, metres);
    b.addQuad({h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, metres);
}

// Box whose top face is `taper` smaller than its base (share of each dimension).
void frustum(MeshBuilder& b, Vector3 h, float taper) {
    // A taper of 0.25 gives k = 0.75, so a base from -2 to 2 gets a top from -1.5 to 1.5. The
    // clamp stops a taper above 1 from turning the top inside out, and one below 0 from making it
    // wider than the base.
    float k = std::clamp(1.0f - taper, 0.0f, 1.0f);
    Vector3 lo[4] = {{-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}};
    Vector3 hi[4];
    for (int i = 0; i < 4; ++i) hi[i] = {lo[i].x * k, h.y, lo[i].z * k};
    for (int i = 0; i < 4; ++i) {
        // The fourth side wraps round to corner 0 and closes the ring.
        int j = (i + 1) % 4;
        b.addQuad(lo[i], lo[j], hi[j], hi[i]);
    }
    b.addQuad(hi[0], hi[1], hi[2], hi[3]);
    // The bottom takes its corners in reverse, so that it faces down.
    b.addQuad(lo[3], lo[2], lo[1], lo[0]);
}

void cap(MeshBuilder& b, float radius, float y, int segments, bool up) {
    Vector3 n = up ? Vector3::UNIT_Y : Vector3::NEGATIVE_UNIT_Y;
    std::uint32_t centre = b.addVertex({0, y, 0}, n, {0.5f, 0.5f});
    // The rim has one vertex more than it has segments: the last lies on the first and closes the
    // circle. The first has no neighbour yet, so it makes no triangle.
    for (int i = 0; i <= segments; ++i) {
        float a = Ogre::Math::TWO_PI * float(i) / float(segments);
        float c = std::cos(a), s = std::sin(a);
        std::uint32_t v = b.addVertex({radius * c, y, radius * s}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
        if (i == 0) continue;
        // Growing angles run clockwise as seen from above, so the upward cap names the newer rim
        // vertex first and the downward cap the older one.
        if (up) b.addTriangle(centre, v, v - 1);
        else b.addTriangle(centre, v - 1, v);
    }
}

void cylinder(MeshBuilder& b, float radius, float height, int segments) {
    float y0 = -height / 2, y1 = height / 2;
    // The seam is stored twice, with u = 0 and with u = 1; if the last strip shared the first
    // column, it would squeeze the whole texture backwards into one segment.
    for (int i = 0; i <= segments; ++i) {
        float u = float(i) / float(segments);
        float a = Ogre::Math::TWO_PI * u;
        Vector3 n(std::cos(a), 0, std::sin(a));
        std::uint32_t lo = b.addVertex(n * radius + Vector3(0, y0, 0), n, {u, 1});
        b.addVertex(n * radius + Vector3(0, y1, 0), n, {u, 0});
        if (i > 0) {
            // Vertices come in pairs, bottom then top, so lo - 2 and lo - 1 are the previous
            // column and lo and lo + 1 this one. Adding a vertex in between would break these
            // offsets.
            b.addTriangle(lo - 2, lo - 1, lo + 1);
            b.addTriangle(lo - 2, lo + 1, lo);
        }
    }
    cap(b, radius, y1, segments, true);
    cap(b, radius, y0, segments, false);
}

void cone(MeshBuilder& b, float radius, float height, int segments) {
    // The slope is the upward part of the side's normal: radius 1 and height 2 give (1, 0.5, 0) at
    // angle 0, at right angles to the side's line (-1, 2, 0). The floor under the height avoids a
    // division by zero for a flat cone.
    float y0 = -height / 2, y1 = height / 2, slope = radius / std::max(height, 1e-4f);
    auto normalAt = [&](float a) { return Vector3(std::cos(a), slope, std::sin(a)).normalisedCopy(); };
    for (int i = 0; i < segments; ++i) {
        float a0 = Ogre::Math::TWO_PI * float(i) / float(segments);
        float a1 = Ogre::Math::TWO_PI * float(i + 1) / float(segments);
        std::uint32_t p0 = b.addVertex({radius * std::cos(a0), y0, radius * std::sin(a0)}, normalAt(a0),
                                       {float(i) / segments, 1});
        std::uint32_t p1 = b.addVertex({radius * std::cos(a1), y0, radius * std::sin(a1)}, normalAt(a1),
                                       {float(i + 1) / segments, 1});
        // Each segment has a tip of its own, with the normal of its middle angle, because no
        // single normal at the point would suit all sides.
        std::uint32_t tip = b.addVertex({0, y1, 0}, normalAt(0.5f * (a0 + a1)), {(i + 0.5f) / segments, 0});
        b.addTriangle(p0, tip, p1);
    }
    cap(b, radius, y0, segments, false);
}

void sphere(MeshBuilder& b, float radius, int segments) {
    // There are half as many rings as segments, but at least three: 16 segments give 8 rings, so 9
    // rows of 17 vertices.
    int rings = std::max(segments / 2, 3);
    for (int r = 0; r <= rings; ++r) {
        float v = float(r) / float(rings), phi = Ogre::Math::PI * v;
        for (int s = 0; s <= segments; ++s) {
            float u = float(s) / float(segments), theta = Ogre::Math::TWO_PI * u;
            Vector3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            b.addVertex(n * radius, n, {u, v});
        }
    }
    std::uint32_t row = std::uint32_t(segments + 1);
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            std::uint32_t i = std::uint32_t(r) * row + std::uint32_t(s);
            // The vertices of a pole row all coincide, so in the first and last ring one of the
            // two triangles of each cell has no area. The index arithmetic stays the same for all
            // rings.
            b.addTriangle(i, i + 1, i + row);
            b.addTriangle(i + 1, i + row + 1, i + row);
        }
    }
}

// Subdivided so per-vertex fog and lighting stay smooth over a large ground; a ground
// under lamps asks for small cells (a 5 m cell smears the pool of light away).
void plane(MeshBuilder& b, float sizeX, float sizeZ, float cellSize, bool metres) {
    // The floor of half a metre also keeps a cell size of zero out of the division below.
    const float cell = std::max(cellSize, 0.5f);
    // A 100 m side with 5 m cells gets 20 of them; a 500 m side would need 100 and stops at 32, so
    // its cells grow to about 15.6 m. A side of zero still gets one cell.
    auto cells = [cell](float size) { return std::clamp(int(std::ceil(size / cell)), 1, 32); };
    int sx = cells(sizeX), sz = cells(sizeZ);
    // In metres the texture coordinates run up to the size, so a 10 m side spans ten repeats;
    // otherwise one copy is stretched over the plane.
    const float u = metres ? sizeX : 1.0f, v = metres ? sizeZ : 1.0f;
    for (int z = 0; z <= sz; ++z) {
        for (int x = 0; x <= sx; ++x) {
            float fx = float(x) / sx, fz = float(z) / sz;
            // Rows run from +z to -z, which makes the triangles below face up.
            b.addVertex({(fx - 0.5f) * sizeX, 0, (0.5f - fz) * sizeZ}, Vector3::UNIT_Y, {fx * u, (1 - fz) * v});
        }
    }
    std::uint32_t row = std::uint32_t(sx + 1);
    for (int z = 0; z < sz; ++z) {
        for (int x = 0; x < sx; ++x) {
            std::uint32_t i = std::uint32_t(z) * row + std::uint32_t(x);
            b.addTriangle(i, i + 1, i + row);
            b.addTriangle(i + 1, i + row + 1, i + row);
        }
    }
}

void ramp(MeshBuilder& b, Vector3 h) {
    // Low edge at +z (the engine's back), high edge at -z (the engine's front).
    b.addQuad({-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z});
    b.addQuad({h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z});
    b.addQuad({-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z});
    // The two ends are triangles, so their corners are added singly. The second end takes its
    // corners as a, d, c, since it is seen from the opposite side.
    std::uint32_t a = b.addVertex({h.x, -h.y, h.z}, Vector3::UNIT_X, {0, 1});
    std::uint32_t c = b.addVertex({h.x, -h.y, -h.z}, Vector3::UNIT_X, {1, 1});
    std::uint32_t d = b.addVertex({h.x, h.y, -h.z}, Vector3::UNIT_X, {1, 0});
    b.addTriangle(a, c, d);
    a = b.addVertex({-h.x, -h.y, h.z}, Vector3::NEGATIVE_UNIT_X, {1, 1});
    c = b.addVertex({-h.x, -h.y, -h.z}, Vector3::NEGATIVE_UNIT_X, {0, 1});
    d = b.addVertex({-h.x, h.y, -h.z}, Vector3::NEGATIVE_UNIT_X, {0, 0});
    b.addTriangle(a, d, c);
}

// The engine's frame is mirrored in z: positions and normals flip z, and each triangle
// swaps two corners so that it still faces outwards.
void custom(MeshBuilder& b, const Geometry& g) {
    for (const MeshVertex& v : g.vertices()) {
        b.addVertex({v.position.x, v.position.y, -v.position.z},
                    {v.normal.x, v.normal.y, -v.normal.z}, {v.uv.x, v.uv.y},
                    Ogre::ColourValue(v.color.r, v.color.g, v.color.b, v.color.a));
    }
    const auto& i = g.indices();
    // Corners 0, 1, 2 become 0, 2, 1. Indices left over after the last full triangle are skipped:
    // seven indices give two triangles.
    for (std::size_t k = 0; k + 2 < i.size(); k += 3) b.addTriangle(i[k], i[k + 2], i[k + 1]);
}

std::string keyOf(const MeshShape& s) {
    // A custom shape is known by its geometry's key alone, so changed vertices under an old key
    // still get the mesh built first.
    if (s.kind == MeshKind::Custom) return s.custom ? s.custom->key : "custom/none";
    char key[128];
    // Whatever changes the mesh must be in the key, or different shapes would share one. Sizes are
    // kept to four significant digits: widths of 1.00001 and 1.00002 both print as 1 and use the
    // mesh of whichever came first.
    std::snprintf(key, sizeof key, "shape/%d/%.4g/%.4g/%.4g/%.4g/%d/%.3g%s", int(s.kind), s.size.x, s.size.y,
                  s.size.z, s.taper, s.segments, s.cellSize, s.uvInMetres ? "/m" : "");
    return key;
}

}  // namespace

const std::string& ShapeMeshes::meshFor(const MeshShape& shape) {
    std::string key = keyOf(shape);
    if (auto it = names_.find(key); it != names_.end()) return it->second;
    MeshBuilder b;
    Vector3 half(shape.size.x / 2, shape.size.y / 2, shape.size.z / 2);
    // Fewer than three segments enclose no volume; the upper limit bounds the vertex count.
    int segments = std::clamp(shape.segments, 3, 128);
    switch (shape.kind) {
    case MeshKind::Box: box(b, half, shape.uvInMetres); break;
    case MeshKind::Frustum: frustum(b, half, shape.taper); break;
    // Round shapes take x as their diameter: a size of (2, 3, 5) gives a cylinder of radius 1 and
    // height 3. The z size goes unused, and the sphere ignores y too.
    case MeshKind::Cylinder: cylinder(b, half.x, shape.size.y, segments); break;
    case MeshKind::Cone: cone(b, half.x, shape.size.y, segments); break;
    case MeshKind::Sphere: sphere(b, half.x, segments); break;
    case MeshKind::Plane: plane(b, shape.size.x, shape.size.z, shape.cellSize, shape.uvInMetres); break;
    case MeshKind::Ramp: ramp(b, half); break;
    case MeshKind::Custom:
        if (shape.custom) custom(b, shape.custom->geometry);
        break;
    }
    if (b.empty()) {  // an empty geometry draws nothing, but Ogre needs a triangle
        std::uint32_t v = b.addVertex(Vector3::ZERO, Vector3::UNIT_Y, Vector2::ZERO);
        b.addTriangle(v, v, v);
    }
    b.build(key);
    // The reference outlasts later insertions, since a map does not move its nodes.
    return names_.emplace(key, key).first->second;
}

}  // namespace engine
