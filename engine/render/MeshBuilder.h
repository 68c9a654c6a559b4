#pragma once
// Triangles with a normal and texture coordinates per vertex (and a colour, when any
// vertex was given one), baked once into an Ogre mesh. Faces that should look flat get
// their own vertices.
#include <OgreColourValue.h>
#include <OgreMesh.h>
#include <OgreVector.h>

#include <string>
#include <vector>

namespace engine {

class MeshBuilder {
public:
    std::uint32_t addVertex(const Ogre::Vector3& position, const Ogre::Vector3& normal, const Ogre::Vector2& uv);
    std::uint32_t addVertex(const Ogre::Vector3& position, const Ogre::Vector3& normal,
                            const Ogre::Vector2& uv, const Ogre::ColourValue& colour);
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // A flat quad, corners counter-clockwise seen from the front, uv 0..1; with `metres`,
    // u runs from a to b and v from d up to a in metres (a and b on the bottom edge).
    void addQuad(const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::Vector3& c, const Ogre::Vector3& d,
                 bool metres = false);
    bool empty() const { return indices_.empty(); }

    // Creates (or replaces) the mesh `name` in the default resource group.
    Ogre::MeshPtr build(const std::string& name) const;

private:
    struct Vertex {
        Ogre::Vector3 position, normal;
        Ogre::Vector2 uv;
        Ogre::ColourValue colour = Ogre::ColourValue::White;
    };
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    bool coloured_ = false;
};

}  // namespace engine
