#include "engine/app/demo/DemoLook.h"

#include "engine/core/Engine.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/RenderSettings.h"

namespace engine {

void applyDemoLook(Engine& engine, Light& sun, bool night) {
    RenderSettings& s = RenderSettings::of(engine);
    auto sky = std::make_shared<Material>();
    sky->name = night ? "night_sky" : "day_sky";
    sky->starry = night;
    sky->skyHorizon = night ? Color{0.08f, 0.10f, 0.20f, 1} : Color{0.75f, 0.85f, 0.95f, 1};
    sky->skyZenith = night ? Color{0.01f, 0.02f, 0.06f, 1} : Color{0.18f, 0.42f, 0.85f, 1};
    s.skybox = sky;
    s.ambientLight = night ? Color{0.16f, 0.17f, 0.28f, 1} : Color{0.38f, 0.40f, 0.46f, 1};
    s.fog.enabled = true;
    s.fog.color = sky->skyHorizon;
    s.fog.start = night ? 25.0f : 40.0f;
    s.fog.end = night ? 110.0f : 160.0f;
    sun.color = night ? Color{0.35f, 0.42f, 0.65f, 1} : Color{1.0f, 0.95f, 0.85f, 1};
    sun.intensity = night ? 0.8f : 1.0f;
}

}  // namespace engine
