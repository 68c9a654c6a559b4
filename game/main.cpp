// The game executable.
#include "engine/app/Application.h"
#include "game/scenes/GameScenes.h"
#include "game/state/Modes.h"
#include "game/autopilot/WindowAutopilot.h"

int main(int argc, char** argv) {
    engine::GameDefinition game{std::string(modes::SplashScene), registerGameScenes, {}};
    game.flags.push_back({"--autopilot", "Let the car drive each level's route by itself",
                          autopilot::installWindowAutopilot});
    return engine::runApplication(argc, argv, game);
}
