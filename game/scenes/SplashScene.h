#pragma once
// The start-up page shown while the services come up.
namespace engine {
class Engine;
}

void buildSplashScene(engine::Engine& engine);
