/*
 * Collects vertices and triangle indices in memory, then bakes them into one Ogre mesh. Callers
 * keep the index that addVertex returns and hand it to addTriangle, or let addQuad do both steps;
 * build replays the two lists through a temporary manual object. Since build leaves the lists as
 * they were, the same builder can bake again under another name.
 */
#include "engine/render/MeshBuilder.h"

#include <OgreManualObject.h>
#include <OgreMeshManager.h>

namespace engine {

std::uint32_t MeshBuilder::addVertex(const Ogre::Vector3& p, const Ogre::Vector3& n, const Ogre::Vector2& uv) {
    vertices_.push_back({p, n, uv});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

std::uint32_t MeshBuilder::addVertex(const Ogre::Vector3& p, const Ogre::Vector3& n,
                                     const Ogre::Vector2& uv, const Ogre::ColourValue& colour) {
    // One coloured vertex turns colour on for the whole mesh; vertices added without one are then
    // written as white.
    coloured_ = true;
    vertices_.push_back({p, n, uv, colour});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices_.insert(indices_.end(), {a, b, c});
}

void MeshBuilder::addQuad(const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::Vector3& c,
                          const Ogre::Vector3& d, bool metres) {
    // With a at the origin, b = (1,0,0) and d = (0,1,0) this gives (0,0,1), towards the viewer who
    // sees the corners counter-clockwise. c takes no part, so it must lie in the same plane.
    Ogre::Vector3 n = (b - a).crossProduct(d - a).normalisedCopy();
    // 0..1, or metres with v = 0 along the bottom edge a-b and negative upwards, so that
    // a texture's bottom row sits on that edge whatever the face's height.
    const float w = metres ? a.distance(b) : 1.0f, h = metres ? a.distance(d) : 1.0f;
    // A face 3 m high gets v from 0 down to -3 with metres, and from 1 down to 0 without.
    const float v0 = metres ? 0.0f : 1.0f;
    std::uint32_t i0 = addVertex(a, n, {0, v0});
    std::uint32_t i1 = addVertex(b, n, {w, v0});
    std::uint32_t i2 = addVertex(c, n, {w, v0 - h});
    std::uint32_t i3 = addVertex(d, n, {0, v0 - h});
    addTriangle(i0, i1, i2);
    addTriangle(i0, i2, i3);
}

Ogre::MeshPtr MeshBuilder::build(const std::string& name) const {
    auto& meshes = Ogre::MeshManager::getSingleton();
    const std::string group = Ogre::RGN_DEFAULT;
    // Ogre throws when a name is created twice in a group, so the old mesh goes first.
    if (meshes.resourceExists(name, group)) meshes.remove(name, group);
    // A ManualObject lays out the buffers and bounds; the mesh outlives it.
    Ogre::ManualObject manual(name + "/builder");
    manual.estimateVertexCount(vertices_.size());
    manual.estimateIndexCount(indices_.size());
    manual.begin("BaseWhite", Ogre::RenderOperation::OT_TRIANGLE_LIST, group);
    for (const Vertex& v : vertices_) {
        manual.position(v.position);
        manual.normal(v.normal);
        manual.textureCoord(v.uv);
        if (coloured_) manual.colour(v.colour);
    }
    for (std::uint32_t i : indices_) manual.index(i);
    manual.end();
    return manual.convertToMesh(name, group);
}

}  // namespace engine
