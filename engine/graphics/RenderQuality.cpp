/*
 * Looks for an existing instance first, so later callers share it.
 */
#include "engine/graphics/RenderQuality.h"

namespace engine {

RenderQuality& RenderQuality::of(Engine& engine) {
    if (auto* q = engine.system<RenderQuality>()) return *q;
    return engine.addSystem<RenderQuality>();
}

}  // namespace engine
