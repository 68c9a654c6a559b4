#pragma once
// Static renderers merged into few draw calls: the pieces of one group (the static
// renderers under one root object) are baked into Ogre static geometry, one batch per
// material, one geometry for the pieces that cast shadows and one for those that do
// not. A group is baked again, at the end of the view's sync, whenever a piece joins
// or leaves it.
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

namespace Ogre {
class Entity;
class SceneManager;
class StaticGeometry;
}  // namespace Ogre

namespace engine {

class StaticBatches {
public:
    struct Piece {
        std::string mesh, material;
        Ogre::Vector3 position, scale;
        Ogre::Quaternion rotation;
        bool castShadows = true;
        std::uint8_t queue = 0;  // render queue group
    };

    explicit StaticBatches(Ogre::SceneManager& scene) : scene_(scene) {}
    ~StaticBatches() { clear(); }
    StaticBatches(const StaticBatches&) = delete;
    StaticBatches& operator=(const StaticBatches&) = delete;

    void add(const void* group, std::uint64_t id, Piece piece);
    void remove(const void* group, std::uint64_t id);
    // Bakes the groups changed since the last call.
    void bake();
    void clear();

    std::size_t pieces() const;
    // Draw calls of the baked groups, one per material and geometry.
    std::size_t batches() const { return batches_; }

private:
    using Key = std::pair<bool, std::uint8_t>;  // casts shadows, queue
    struct Group {
        std::map<std::uint64_t, Piece> pieces;
        std::map<Key, Ogre::StaticGeometry*> baked;
        bool changed = false;
    };
    void bake(Group& group);
    void drop(Group& group);
    Ogre::Entity& templateFor(const Piece& piece);

    Ogre::SceneManager& scene_;
    std::unordered_map<const void*, Group> groups_;
    // Unattached entities the geometry copies its meshes from, one per mesh and material.
    std::map<std::pair<std::string, std::string>, Ogre::Entity*> templates_;
    std::size_t batches_ = 0;
    int made_ = 0;
};

}  // namespace engine
