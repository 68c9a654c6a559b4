#pragma once
// Entry point shared by the game executable and its tools: parses the flags, opens
// the data directory, the log and the saved game, registers the game's scenes and
// runs the loop.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Engine;

// A flag of the game's own ("--autopilot"): when given, `start` runs once the scenes
// are registered, before the first frame. A flag with `takeValue` set takes a value
// ("--today 2024-05-01") and hands it to `takeValue` at that point instead; `check`
// says what is wrong with a value ("" when nothing), so a bad one stops the run with
// usage and status 2.
struct GameFlag {
    std::string name;
    std::string help;
    std::function<void(Engine&)> start;
    std::function<void(Engine&, const std::string&)> takeValue = {};
    std::function<std::string(const std::string&)> check = {};
};

struct GameDefinition {
    std::string firstScene;
    std::function<void(Engine&)> registerScenes;
    std::vector<GameFlag> flags;
};

int runApplication(int argc, char** argv, const GameDefinition& game);

}  // namespace engine
