#pragma once
// Command-line options of the game executable.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

struct AppOptions {
    bool headless = false;
    std::string scene;          // empty: the game's first scene
    int frames = -1;            // -1: until the game quits (headless: 600)
    std::string dataDir;        // empty: BAYLINE_DATA_DIR, then the XDG data dir
    std::uint32_t seed = 1;
    LogLevel logLevel = LogLevel::Debug;
    std::string screenshot;     // windowed: write the last of `frames` frames here
    std::string script;         // a file of timed actions (Script.h)
    bool fullscreen = false;
    bool vsync = true;
    int shadowMapSize = 1024;   // 0 turns shadows off
    bool frameStats = false;    // log first-frame and frame-time figures at exit
    std::string consentDeviceId;  // the consent service's device id (debug settings)
};

// One of the game's own flags: a switch, or, with `takesValue`, a flag with a value
// that `check` (when set) accepts ("") or says what is wrong with.
struct GameFlagSyntax {
    std::string name;
    std::string help;
    bool takesValue = false;
    std::function<std::string(const std::string&)> check = {};
};

// Parses argv. Returns an exit code when the process should stop now (help: 0,
// bad flags: 2, after printing usage), or nothing to go on.
// `gameFlags` are the game's own flags; `given` gets, for each, nothing when it was
// not passed, else its value ("" for a switch).
std::optional<int> parseOptions(int argc, char** argv, AppOptions& out,
                                const std::vector<GameFlagSyntax>& gameFlags = {},
                                std::vector<std::optional<std::string>>* given = nullptr);

// The data directory: the flag, else $BAYLINE_DATA_DIR, else $XDG_DATA_HOME/bayline,
// else ~/.local/share/bayline.
std::filesystem::path resolveDataDir(const std::string& flag);

}  // namespace engine
