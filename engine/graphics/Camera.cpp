/*
 * Looks a camera up by walking the engine's active ones afresh on each call, keeping nothing
 * between calls.
 */
#include "engine/graphics/Camera.h"

#include "engine/core/Engine.h"

namespace engine {

Camera* Camera::current(const Engine& engine) {
    Camera* best = nullptr;
    for (Camera* c : engine.active<Camera>()) {
        // Strictly greater, so among equal depths the first listed wins.
        if (!best || c->depth > best->depth) best = c;
    }
    return best;
}

Camera* Camera::main(const Engine& engine) {
    for (Camera* c : engine.active<Camera>()) {
        if (c->object().tag == "MainCamera") return c;
    }
    return nullptr;
}

}  // namespace engine
