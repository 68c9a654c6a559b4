#pragma once
// Entry point shared by the game executable and its tools: parses the flags, opens
// the data directory, the log and the saved game, registers the game's scenes and
// runs the loop.
#include <functional>
#include <string>

namespace engine {

class Engine;

struct GameDefinition {
    std::string firstScene;
    std::function<void(Engine&)> registerScenes;
};

int runApplication(int argc, char** argv, const GameDefinition& game);

}  // namespace engine
