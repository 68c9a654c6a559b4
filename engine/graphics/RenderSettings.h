#pragma once
// Per-scene look: skybox, ambient light and fog. Reset to the defaults whenever a
// new scene is built, as each scene sets its own.
#include "engine/core/Engine.h"
#include "engine/core/System.h"
#include "engine/graphics/Material.h"

namespace engine {

struct Fog {
    bool enabled = false;
    Color color{0.7f, 0.75f, 0.8f, 1};
    float start = 60.0f;
    float end = 250.0f;
};

class RenderSettings : public System {
public:
    MaterialRef skybox;
    Color ambientLight{0.45f, 0.45f, 0.5f, 1};
    Fog fog;
    bool shadows = true;  // a switch for slow machines

    void sceneChanged() override { *this = RenderSettings(); }

    // The engine's settings, made on first use.
    static RenderSettings& of(Engine& engine);
};

}  // namespace engine
