#include "game/scenes/GameScenes.h"

#include "engine/core/Engine.h"
#include "game/menu/AppliedSettings.h"
#include "game/scenes/CityScene.h"
#include "game/scenes/ClassicScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/SplashScene.h"
#include "game/state/Modes.h"

// Registering reads and checks every data file the scenes are built from; a broken
// file throws (content::ContentError names file, field and reason) and the game
// refuses to start. The player's stored settings apply from here on.
void registerGameScenes(engine::Engine& engine) {
    applied_settings::applyAll(engine);
    engine.scenes().registerScene(std::string(modes::SplashScene), {buildSplashScene, {}});
    registerClassicScene(engine);
    registerCityScene(engine);
    registerMainMenuScene(engine);  // after the driving scenes: the menu opens the modes they hold
}
