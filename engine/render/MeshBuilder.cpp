#include "engine/render/MeshBuilder.h"

#include <OgreManualObject.h>
#include <OgreMeshManager.h>

namespace engine {

std::uint32_t MeshBuilder::addVertex(const Ogre::Vector3& p, const Ogre::Vector3& n, const Ogre::Vector2& uv) {
    vertices_.push_back({p, n, uv});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices_.insert(indices_.end(), {a, b, c});
}

void MeshBuilder::addQuad(const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::Vector3& c,
                          const Ogre::Vector3& d) {
    Ogre::Vector3 n = (b - a).crossProduct(d - a).normalisedCopy();
    std::uint32_t i0 = addVertex(a, n, {0, 1});
    std::uint32_t i1 = addVertex(b, n, {1, 1});
    std::uint32_t i2 = addVertex(c, n, {1, 0});
    std::uint32_t i3 = addVertex(d, n, {0, 0});
    addTriangle(i0, i1, i2);
    addTriangle(i0, i2, i3);
}

Ogre::MeshPtr MeshBuilder::build(const std::string& name) const {
    auto& meshes = Ogre::MeshManager::getSingleton();
    const std::string group = Ogre::RGN_DEFAULT;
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
    }
    for (std::uint32_t i : indices_) manual.index(i);
    manual.end();
    return manual.convertToMesh(name, group);
}

}  // namespace engine
