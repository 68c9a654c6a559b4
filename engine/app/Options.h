#pragma once
// Command-line options of the game executable.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/GameDefinition.h"
#include "engine/core/Log.h"

namespace engine {

struct AppOptions {
    bool headless = false;
    std::string scene;          // empty: the game's first scene
    int frames = -1;            // -1: until the game quits (headless: 600)
    std::string dataDir;        // empty: the game's variable, then the XDG data dir
    std::string contentDir;     // empty: the game's variable, the installed data, the build tree
    std::uint32_t seed = 1;
    LogLevel logLevel = LogLevel::Warning;  // lowest level on the console; the log file has all
    std::string screenshot;     // windowed: write the last of `frames` frames here
    std::string script;         // a file of timed actions (Script.h)
    bool fullscreen = false;
    bool vsync = true;
    int shadowMapSize = 1024;   // 0 turns shadows off
    bool frameStats = false;    // print first-frame and frame-time figures at exit
    std::string consentDeviceId;  // the consent service's device id (debug settings)
};

inline constexpr int kHeadlessDefaultFrames = 600;

// Parses argv. Returns an exit code when the process should stop now (--help and
// --version: 0; a bad flag or value: 2, after one line that names it), or nothing to
// go on. `given` gets, for each of the game's own flags, nothing when it was not
// passed, else its value ("" for a switch).
std::optional<int> parseOptions(int argc, char** argv, const GameDefinition& game, AppOptions& out,
                                std::vector<std::optional<std::string>>* given = nullptr);

// The data directory: the flag, else the game's variable, else
// $XDG_DATA_HOME/FOLDER, else ~/.local/share/FOLDER.
std::filesystem::path resolveDataDir(const std::string& flag, const GameIdentity& game);

}  // namespace engine
