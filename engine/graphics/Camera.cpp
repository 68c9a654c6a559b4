#include "engine/graphics/Camera.h"

#include "engine/core/Engine.h"

namespace engine {

Camera* Camera::current(const Engine& engine) {
    Camera* best = nullptr;
    for (Camera* c : engine.findAll<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (!best || c->depth > best->depth) best = c;
    }
    return best;
}

Camera* Camera::main(const Engine& engine) {
    for (Camera* c : engine.findAll<Camera>()) {
        if (c->isActiveAndEnabled() && c->object().tag == "MainCamera") return c;
    }
    return nullptr;
}

}  // namespace engine
