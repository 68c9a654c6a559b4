#pragma once
// The view's copy of the engine's mesh renderers, kept in step by change rather than
// by reading the whole scene each frame: it follows the engine's list of active mesh
// renderers (one shown, hidden or gone), the objects the engine reports as moved (and
// their descendants), a renderer whose shape, material or shadow flag was replaced,
// and a material whose look changed. Renderers are merged into few draw calls
// (MeshBatches): static ones per root object, the others per parent object, on a node
// that follows the parent (a car's body parts ride on its model, a tyre and rim on their
// wheel). A renderer whose own object moves, or a static one that changes, is drawn on
// its own from then on; so are see-through ones. Every draw goes to the queue
// DrawOrder gives its kind.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/MeshRenderer.h"
#include "engine/render/MeshBatches.h"

namespace Ogre {
class Entity;
class SceneManager;
class SceneNode;
}  // namespace Ogre

namespace engine {

class ActiveList;
class Engine;
class MaterialCache;
class Object;
class ShapeMeshes;

class RendererMirror {
public:
    RendererMirror(Ogre::SceneManager& scene, ShapeMeshes& meshes, MaterialCache& materials);
    ~RendererMirror() { clear(); }
    RendererMirror(const RendererMirror&) = delete;
    RendererMirror& operator=(const RendererMirror&) = delete;

    void sync(Engine& engine);
    // Drops every Ogre handle.
    void clear();

    std::size_t shown() const { return drawn_.size(); }
    std::size_t entities() const { return drawn_.size() - batches_.pieces(); }
    std::size_t batches() const { return batches_.batches(); }

private:
    struct Drawn {
        std::uint64_t order = 0;           // the renderer's place in the engine's lists
        MeshRenderer* renderer = nullptr;  // valid while it is in the active list
        MeshShape shape;
        const Material* material = nullptr;  // null: the fallback look
        bool castShadows = true;
        bool keptApart = false;       // moved or changed once while merged: never merged again
        const void* group = nullptr;  // the batch group it is merged in
        bool rigid = false;           // merged on its parent's node, not the world's
        Ogre::SceneNode* node = nullptr;
        Ogre::Entity* entity = nullptr;
    };
    // A material in use, and the Ogre material it was last drawn with.
    struct Look {
        MaterialRef source;
        Material seen;  // as last drawn: merged colours are baked in
        std::string ogreName;
        int users = 0;
    };

    void follow(const ActiveList& renderers);
    void moved(Object& root);
    void show(Drawn& d);
    void hide(Drawn& d);
    void place(Drawn& d);
    bool restyled(const Drawn& d) const;
    void refreshLooks();
    Ogre::SceneNode& nodeOf(const Object& parent);
    void place(Ogre::SceneNode& node, const Object& o);
    Drawn* find(std::uint64_t order);
    const std::string& use(const MeshRenderer& r);
    void release(const Material* material);

    Ogre::SceneManager& scene_;
    ShapeMeshes& meshes_;
    MaterialCache& materials_;
    MeshBatches batches_;
    std::unordered_map<const Object*, Ogre::SceneNode*> parentNodes_;  // of merged parts
    std::vector<Drawn> drawn_;  // one per active renderer, in the active list's order
    std::uint64_t seenVersion_ = ~std::uint64_t{0};
    std::unordered_map<const Material*, Look> looks_;
};

}  // namespace engine
