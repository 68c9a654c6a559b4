// The game executable.
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "game/autopilot/WindowAutopilot.h"
#include "game/scenes/ContentDirectory.h"
#include "game/scenes/GameStartUp.h"
#include "game/state/Modes.h"

// Fills in the game's definition and hands it to runApplication, whose result becomes the exit
// code. The scene and flag callbacks are only stored here and run when the engine calls them.
int main(int argc, char** argv) {
    engine::GameDefinition game;
    game.identity = {.name = "Bayline",
                     .command = "bayline",
                     .id = BAYLINE_APP_ID,
                     .version = BAYLINE_VERSION,
                     .summary = "drive through short levels and park in the marked bay",
                     .dataDirVariable = "BAYLINE_DATA_DIR",
                     .dataFolder = "bayline"};
    game.content = gameContentSearch();
    game.windowIcon = "icons/128.png";
    game.firstScene = std::string(modes::SplashScene);
    // The content directory is set before startUpGame runs, so start-up code can rely on it.
    game.registerScenes = [](engine::Engine& engine, const std::filesystem::path& contentDir) {
        setContentDirectory(contentDir.string());
        startUpGame(engine);
    };
    game.flags.push_back({"--autopilot", "Let the car drive each level's route by itself",
                          autopilot::installWindowAutopilot});
    // Unlike --autopilot, this flag takes a value, so its plain action is left empty and two
    // functions follow: one applies the date, the other checks it and returns an error text, empty
    // when the date parses.
    game.flags.push_back({"--today", "Pretend today is this date, YYYY-MM-DD (daily rewards)", {},
                          [](engine::Engine& e, const std::string& date) {
                              e.device().setToday(engine::parseIsoDate(date));
                          },
                          [](const std::string& date) {
                              return engine::parseIsoDate(date) ? std::string()
                                                                : "expected a date YYYY-MM-DD, such as 2025-03-01";
                          }});
    return engine::runApplication(argc, argv, game);
}
