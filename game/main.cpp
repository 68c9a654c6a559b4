// The game executable.
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "game/scenes/GameScenes.h"
#include "game/state/Modes.h"
#include "game/autopilot/WindowAutopilot.h"

int main(int argc, char** argv) {
    engine::GameDefinition game{std::string(modes::SplashScene), registerGameScenes, {}};
    game.flags.push_back({"--autopilot", "Let the car drive each level's route by itself",
                          autopilot::installWindowAutopilot});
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
