#pragma once
// A view into the scene. The renderer draws from the active camera with the highest
// depth, so a cut-scene camera takes over while it is active and hands back after.
#include "engine/core/Component.h"

namespace engine {

class Engine;

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 500.0f;
    int depth = 0;

    // The camera the renderer would draw from now, or null.
    static Camera* current(const Engine& engine);
    // The first active camera tagged "MainCamera", or null.
    static Camera* main(const Engine& engine);
};

}  // namespace engine
