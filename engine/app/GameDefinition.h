#pragma once
// What the game tells the executable's loop about itself: its names, version and
// folders, its scenes and its own flags. The app layer names no product of its own.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ContentSearch.h"

namespace engine {

class Engine;

struct GameIdentity {
    std::string name;     // shown in the window's title, --help and --version
    std::string command;  // the executable's name: console messages, the log file
    std::string id;       // reverse-DNS id: the desktop entry's and the window's class
    std::string version;
    std::string summary;          // one line after the name in --help
    std::string dataDirVariable;  // environment variable naming the data directory
    std::string dataFolder;       // the data directory's name under $XDG_DATA_HOME
};

// A flag of the game's own ("--autopilot"): when given, `start` runs once the scenes
// are registered, before the first frame. A flag with `takeValue` set takes a value
// ("--today 2024-05-01") and hands it to `takeValue` at that point instead; `check`
// says what is wrong with a value ("" when nothing), so a bad one stops the run with
// one line and status 2.
struct GameFlag {
    std::string name;
    std::string help;
    std::function<void(Engine&)> start;
    std::function<void(Engine&, const std::string&)> takeValue = {};
    std::function<std::string(const std::string&)> check = {};
};

struct GameDefinition {
    GameIdentity identity;
    ContentSearch content;   // where the data files are; --content-dir comes first
    std::string windowIcon;  // a PNG in the content folder
    std::string firstScene;
    // Registers the scenes built from the content folder found; reads and checks the
    // game's data files and throws on a bad one.
    std::function<void(Engine&, const std::filesystem::path& contentDir)> registerScenes;
    std::vector<GameFlag> flags;
};

}  // namespace engine
