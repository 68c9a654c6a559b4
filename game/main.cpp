// The game executable.
#include "engine/app/Application.h"
#include "game/scenes/GameScenes.h"
#include "game/state/Modes.h"

int main(int argc, char** argv) {
    return engine::runApplication(argc, argv,
                                  {std::string(modes::SplashScene), registerGameScenes});
}
