#include "game/scenes/GameScenes.h"

#include "engine/core/Engine.h"
#include "game/scenes/SplashScene.h"
#include "game/state/Modes.h"

void registerGameScenes(engine::Engine& engine) {
    engine.scenes().registerScene(std::string(modes::SplashScene), {buildSplashScene, {}});
}
