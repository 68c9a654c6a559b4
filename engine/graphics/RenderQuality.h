#pragma once
// How much the renderer may spend, as the player's graphics setting says; unlike the
// per-scene look it holds across scene loads. Unset, the renderer keeps what it was
// started with (the command line's shadow map size).
#include "engine/core/Engine.h"
#include "engine/core/System.h"

namespace engine {

class RenderQuality : public System {
public:
    static constexpr int kUnset = -1;
    int shadowMapSize = kUnset;  // pixels; 0 draws no shadows
    // The scenery a scene draws only for its looks, beyond where the player drives (the
    // buildings, trees and skyline round a lot); off, a scene draws only what it needs.
    bool distantScenery = true;
    // Grain and wear textures (Material::detailTexture) and sky reflections; off, such
    // surfaces draw their plain colour, which costs software GL far less per pixel.
    bool surfaceDetail = true;

    // The engine's quality, made on first use.
    static RenderQuality& of(Engine& engine);
};

}  // namespace engine
