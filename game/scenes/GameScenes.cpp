#include "game/scenes/GameScenes.h"

#include <cstdlib>
#include <iostream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/content/JsonReader.h"
#include "game/scenes/ClassicScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/SplashScene.h"
#include "game/state/Modes.h"

void registerGameScenes(engine::Engine& engine) {
    engine.scenes().registerScene(std::string(modes::SplashScene), {buildSplashScene, {}});
    try {
        registerClassicScene(engine);
        registerMainMenuScene(engine);
    } catch (const content::ContentError& e) {
        // A broken data file never starts: say which file and field, and stop.
        engine::Log::error(e.what());
        std::cerr << "bayline: " << e.what() << "\n";
        std::exit(1);
    }
}
