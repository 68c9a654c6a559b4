#include "engine/app/Options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

namespace engine {

std::optional<int> parseOptions(int argc, char** argv, AppOptions& out,
                                const std::vector<GameFlagSyntax>& gameFlags,
                                std::vector<std::optional<std::string>>* given) {
    CLI::App app{"Bayline: park the car"};
    std::string level = "debug";
    std::vector<CLI::Option*> game;
    std::vector<std::string> gameValues(gameFlags.size());
    for (std::size_t i = 0; i < gameFlags.size(); ++i) {
        const GameFlagSyntax& f = gameFlags[i];
        if (!f.takesValue) {
            game.push_back(app.add_flag(f.name, f.help));
            continue;
        }
        CLI::Option* option = app.add_option(f.name, gameValues[i], f.help);
        if (f.check) option->check(f.check);
        game.push_back(option);
    }
    CLI::Option* headless = app.add_flag("--headless", out.headless, "Run without a window");
    app.add_option("--scene", out.scene, "Scene to start in");
    app.add_option("--frames", out.frames, "Number of frames to run, then exit")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--data-dir", out.dataDir, "Where the saved game and logs live");
    app.add_option("--seed", out.seed, "Seed of the game's random numbers");
    app.add_option("--screenshot", out.screenshot, "Write a PNG of the last frame (with --frames)")
        ->excludes(headless);  // a headless run draws nothing to write
    app.add_option("--script", out.script, "Play a file of timed actions, then exit");
    app.add_flag("--fullscreen", out.fullscreen, "Start in fullscreen (F11 toggles)");
    app.add_flag("!--no-vsync", out.vsync, "Do not wait for the display's refresh");
    app.add_option("--shadow-size", out.shadowMapSize, "Shadow map size in pixels, 0 for no shadows")
        ->check(CLI::Range(0, 8192));
    app.add_option("--consent-device-id", out.consentDeviceId,
                   "Hashed id this device reports to the consent service; a listed test device gets "
                   "the debug geography")
        ->check([](const std::string& id) {
            bool hex = id.size() == 32 && id.find_first_not_of("0123456789ABCDEF") == std::string::npos;
            return hex ? std::string() : std::string("needs 32 upper-case hex digits");
        });
    app.add_flag("--frame-stats", out.frameStats, "Log start-up and frame-time figures at exit");
    app.add_option("--log-level", level, "debug, warning or error")
        ->check(CLI::IsMember({"debug", "warning", "error"}));
    try {
        app.parse(argc, argv);
        if (given) {
            given->clear();
            for (std::size_t i = 0; i < game.size(); ++i) {
                if (game[i]->count() > 0) {
                    given->push_back(gameValues[i]);
                } else {
                    given->push_back(std::nullopt);
                }
            }
        }
    } catch (const CLI::CallForHelp& e) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "bayline: " << e.what() << "\n\n" << app.help();
        return 2;
    }
    parseLogLevel(level, out.logLevel);
    return std::nullopt;
}

std::filesystem::path resolveDataDir(const std::string& flag) {
    if (!flag.empty()) return flag;
    if (const char* env = std::getenv("BAYLINE_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "bayline";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local/share/bayline";
}

}  // namespace engine
