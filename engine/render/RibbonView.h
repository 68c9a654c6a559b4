#pragma once
// Ogre geometry for the engine's line ribbons: one dynamic manual object each, its
// band rebuilt only when the ribbon's points changed, hidden while the ribbon is
// inactive, dropped when the ribbon is gone. Unlit, vertex-coloured, alpha-blended,
// drawn after the opaque scene without writing depth and without shadows.
#include <OgreMaterial.h>

#include <cstdint>
#include <map>

#include "engine/core/Lifetime.h"

namespace Ogre {
class ManualObject;
class SceneManager;
class SceneNode;
}  // namespace Ogre

namespace engine {

class Engine;
class LineRibbon;

class RibbonView {
public:
    explicit RibbonView(Ogre::SceneManager& scene);
    ~RibbonView();
    RibbonView(const RibbonView&) = delete;
    RibbonView& operator=(const RibbonView&) = delete;

    void sync(const Engine& engine);

private:
    struct Drawn {
        Weak<LineRibbon> ribbon;
        Ogre::ManualObject* object = nullptr;
        Ogre::SceneNode* node = nullptr;
        std::uint64_t version = ~std::uint64_t{0};
        bool seen = false;
    };
    void rebuild(Drawn& d, const LineRibbon& ribbon);
    void drop(Drawn& d);

    Ogre::SceneManager& scene_;
    Ogre::MaterialPtr material_;
    std::map<const LineRibbon*, Drawn> drawn_;
};

}  // namespace engine
