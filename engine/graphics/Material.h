#pragma once
// What a surface looks like. Materials are shared between renderers (a paint colour
// on every part of a car body) and may change at run time (blink, paint, scrolling
// texture); the renderer compares and applies what changed each frame.
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct Material {
    std::string name;
    Color color{1, 1, 1, 1};
    Color emissive{0, 0, 0, 1};     // glow added regardless of light (arrows, bay paint)
    std::string texture;            // procedural or file texture name; empty: plain colour
    Vec2 textureTiling{1, 1};
    Vec2 mainTextureOffset{0, 0};   // scrolls the texture
    bool unlit = false;             // ignores lights entirely
    bool transparent = false;       // blends by colour alpha
    bool vertexColors = false;      // the mesh's vertex colours stand in for `color`
    float skyReflection = 0;        // 0..1: how much of the scene's sky the surface mirrors
    bool receiveShadows = true;     // off for scenery whose shadows nobody sees: cheaper
    bool detailTexture = false;     // the texture only adds grain or wear: left out when
                                    // the quality draws plain surfaces
    // Skies only: a vertical gradient from horizon to zenith.
    Color skyHorizon{0.75f, 0.85f, 0.95f, 1};
    Color skyZenith{0.25f, 0.45f, 0.85f, 1};
    bool starry = false;
    bool operator==(const Material&) const = default;
};

using MaterialRef = std::shared_ptr<Material>;

inline MaterialRef makeMaterial(std::string name, Color color) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->color = color;
    return m;
}

}  // namespace engine
