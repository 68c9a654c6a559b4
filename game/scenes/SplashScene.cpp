#include "game/scenes/SplashScene.h"

#include "engine/core/Engine.h"

void buildSplashScene(engine::Engine& engine) { engine.create("Splash"); }
