/*
 * Adds the settings only when the engine holds none yet.
 */
#include "engine/graphics/RenderSettings.h"

namespace engine {

RenderSettings& RenderSettings::of(Engine& engine) {
    if (auto* s = engine.system<RenderSettings>()) return *s;
    return engine.addSystem<RenderSettings>();
}

}  // namespace engine
