#pragma once
// Per-scene look: skybox, ambient light and fog, and the looks of the scenes that may
// come next. Reset to the defaults whenever a new scene is built, as each scene sets
// its own.
#include "engine/core/Engine.h"
#include "engine/core/System.h"
#include "engine/graphics/Material.h"

#include <vector>

namespace engine {

struct Fog {
    bool enabled = false;
    Color color{0.7f, 0.75f, 0.8f, 1};
    float start = 60.0f;
    float end = 250.0f;
};

// How many lights of each kind a scene has: its lit shaders are made for exactly these.
struct LightCounts {
    int directional = 0, point = 0, spot = 0;
    bool operator==(const LightCounts&) const = default;
};

// What a scene's lit shaders are made for: its lights, and whether fog fades it.
struct ShaderLook {
    LightCounts lights;
    bool fog = false;
    bool operator==(const ShaderLook&) const = default;
};

class RenderSettings : public System {
public:
    MaterialRef skybox;
    Color ambientLight{0.45f, 0.45f, 0.5f, 1};
    Fog fog;
    bool shadows = true;  // a switch for slow machines
    // The looks of scenes this one may lead to: while it shows, the view makes their
    // shaders ahead, so that switching to one compiles nothing.
    std::vector<ShaderLook> looksAhead;

    void sceneChanged() override { *this = RenderSettings(); }

    // The engine's settings, made on first use.
    static RenderSettings& of(Engine& engine);
};

}  // namespace engine
