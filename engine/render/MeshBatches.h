#pragma once
// Renderers merged into few draw calls. The pieces of one group are baked into Ogre
// manual objects under the group's node: one for the pieces that cast shadows and one
// for those that do not (per render queue), with a section per material (a piece that
// casts none joins its material's casting section when there is one), except that
// plain lit materials that differ only in their colour share one section and carry
// the colour on the vertices. A group is baked again, at the end of the view's sync,
// whenever a piece joins or leaves it. The node is the caller's to place: the world's
// root for static renderers, one that follows a moving object for its rigid parts.
#include <OgreColourValue.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace Ogre {
class ManualObject;
class SceneManager;
class SceneNode;
}  // namespace Ogre

namespace engine {

class MeshBatches {
public:
    struct Piece {
        std::string mesh, material;     // Ogre names
        Ogre::Vector3 position, scale;  // in the group node's space
        Ogre::Quaternion rotation;
        bool castShadows = true;
        std::uint8_t queue = 0;  // render queue group
    };

    explicit MeshBatches(Ogre::SceneManager& scene) : scene_(scene) {}
    ~MeshBatches() { clear(); }
    MeshBatches(const MeshBatches&) = delete;
    MeshBatches& operator=(const MeshBatches&) = delete;

    // The group's pieces hang under `node`, which must outlive them.
    void add(const void* group, Ogre::SceneNode& node, std::uint64_t id, Piece piece);
    // Returns true when that was the group's last piece (the group is gone).
    bool remove(const void* group, std::uint64_t id);
    // Bakes the groups changed since the last call.
    void bake();
    void clear();

    std::size_t pieces() const { return pieces_; }
    // Draw calls of the baked groups: their sections.
    std::size_t batches() const { return batches_; }

private:
    struct Geometry {  // a mesh's vertices, read once
        std::vector<Ogre::Vector3> positions, normals;
        std::vector<Ogre::Vector2> uvs;
        std::vector<Ogre::ColourValue> colours;  // empty when the mesh has none
        std::vector<std::uint32_t> indices;
    };
    struct Group {
        Ogre::SceneNode* node = nullptr;
        std::map<std::uint64_t, Piece> pieces;
        std::vector<Ogre::ManualObject*> baked;
        std::size_t sections = 0;
        bool changed = false;
    };
    void bake(Group& group);
    void drop(Group& group);
    const Geometry& geometryOf(const std::string& mesh);
    // The shared vertex-coloured material a plain lit material can be drawn with, and
    // its colour; empty when the material has a look of its own (texture, glow...).
    const std::string& sharedMaterialFor(const std::string& material, Ogre::ColourValue& colour);

    Ogre::SceneManager& scene_;
    std::unordered_map<const void*, Group> groups_;
    std::map<std::string, Geometry> geometry_;
    // By the look they stand for: a handful, kept for the view's life.
    std::map<std::string, std::string> sharedMaterials_;
    std::size_t pieces_ = 0, batches_ = 0;
    int made_ = 0;
};

}  // namespace engine
