/*
 * Turns argv into AppOptions with CLI11, and finds the data directory. parseOptions() first
 * declares the game's own flags, then the engine's, which are bound to fields of `out` or to
 * locals; the parse then fills them and runs the checks attached to them. Only after a successful
 * parse are the locals turned into their final form: the log level, vsync and the list of game
 * flag values. A validator returns an empty string for a good value and the complaint otherwise,
 * which ends up in the one line printed with status 2.
 */
#include "engine/app/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <climits>
#include <cstdlib>
#include <iostream>

namespace engine {
namespace {

// A whole number from `lowest` to `highest`, said plainly when it is not one.
CLI::Validator wholeNumber(long long lowest, long long highest) {
    // INT_MAX counts as no upper limit: wholeNumber(0, INT_MAX) says "expected a whole number, 0
    // or more", while wholeNumber(0, 8192) says "from 0 to 8192".
    const std::string range =
        highest == INT_MAX ? ", " + std::to_string(lowest) + " or more"
                           : " from " + std::to_string(lowest) + " to " + std::to_string(highest);
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            long long value = 0;
            const char* end = text.data() + text.size();
            auto [stop, ec] = std::from_chars(text.data(), end, value);
            // The number must use up the whole text, so "12x" fails, as do "", "+5" and a value
            // too big for long long.
            if (ec == std::errc() && stop == end && value >= lowest && value <= highest) return {};
            return "expected a whole number" + range + ", not \"" + text + "\"";
        },
        "");
}

const CLI::Validator kNotEmpty(
    [](std::string& text) {
        return text.empty() ? std::string("needs a name, not \"\"") : std::string();
    },
    "");

std::string lowerFirst(std::string text) {
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = char(text[0] - 'A' + 'a');
    return text;
}

}  // namespace

std::optional<int> parseOptions(int argc, char** argv, const GameDefinition& game, AppOptions& out,
                                std::vector<std::optional<std::string>>* given) {
    const GameIdentity& id = game.identity;
    CLI::App app{id.name + " " + id.version + ": " + id.summary, id.command};
    app.set_version_flag("--version", id.name + " " + id.version, "Print the version and exit");
    app.get_formatter()->column_width(26);
    // Text form of the level, which --log-level overwrites; its starting value doubles as the
    // default shown in the help.
    std::string level(logLevelName(out.logLevel));
    bool noVsync = false;
    const std::string hint = " (" + id.command + " --help lists the options)";
    std::vector<CLI::Option*> gameOptions;
    // CLI11 keeps a reference to each string it is to fill, so the vector gets its full size here
    // and must not grow afterwards: moving its elements would leave the options writing to dead
    // memory.
    std::vector<std::string> gameValues(game.flags.size());
    for (std::size_t i = 0; i < game.flags.size(); ++i) {
        const GameFlag& flag = game.flags[i];
        // A switch has no value to store, so its gameValues entry stays empty. Both branches push
        // one option, which keeps gameOptions in step with game.flags by index.
        if (!flag.takeValue) {
            gameOptions.push_back(app.add_flag(flag.name, flag.help));
            continue;
        }
        CLI::Option* option = app.add_option(flag.name, gameValues[i], flag.help);
        if (flag.check) option->check(CLI::Validator(flag.check, ""));
        gameOptions.push_back(option);
    }

    app.add_flag("--headless", out.headless, "Run without a window, a GPU or a sound card");
    app.add_option("--scene", out.scene, "Scene to start in (default: " + game.firstScene + ")")
        ->type_name("NAME");
    app.add_option("--frames", out.frames,
                   "Frames to run, then exit (default: until the game quits; headless: " +
                       std::to_string(kHeadlessDefaultFrames) + ")")
        ->type_name("N")
        ->check(wholeNumber(0, INT_MAX));
    app.add_option("--data-dir", out.dataDir,
                   "Where the saved game and the log live; also $" + id.dataDirVariable +
                       " (default: " + resolveDataDir("", id).string() + ")")
        ->type_name("DIR")
        ->check(kNotEmpty);
    // Looked up only to show the default in the help; out.contentDir stays as the caller set it
    // unless the flag is given.
    const ContentFound content = findContent(game.content);
    app.add_option(
           "--content-dir", out.contentDir,
           "Where the game's data files are; also $" + game.content.variable + " (default: " +
               (content.dir.empty() ? std::string("none found") : content.dir.string()) + ")")
        ->type_name("DIR")
        ->check(kNotEmpty);
    app.add_option("--seed", out.seed,
                   "Seed of the game's random numbers (default: " + std::to_string(out.seed) + ")")
        ->type_name("N")
        ->check(wholeNumber(0, UINT32_MAX));
    app.add_option("--screenshot", out.screenshot,
                   "Write a PNG of the last frame (60 frames unless --frames says)")
        ->type_name("FILE")
        ->check(kNotEmpty);
    app.add_option("--script", out.script, "Play a file of timed actions, then exit")
        ->type_name("FILE")
        ->check(kNotEmpty);
    app.add_flag("--fullscreen", out.fullscreen, "Start in fullscreen (F11 toggles)");
    app.add_flag("--no-vsync", noVsync, "Do not wait for the display's refresh");
    app.add_option("--shadow-size", out.shadowMapSize,
                   "Shadow map size in pixels, 0 for no shadows (default: " +
                       std::to_string(out.shadowMapSize) + ")")
        ->type_name("N")
        ->check(wholeNumber(0, 8192));
    app.add_option(
           "--consent-device-id", out.consentDeviceId,
           "Hashed id this device reports to the consent service; a listed test device gets "
           "the debug geography")
        ->type_name("ID")
        ->check(CLI::Validator(
            [](const std::string& text) {
                bool hex = text.size() == 32 &&
                           text.find_first_not_of("0123456789ABCDEF") == std::string::npos;
                return hex ? std::string() : std::string("needs 32 upper-case hex digits");
            },
            ""));
    app.add_flag("--frame-stats", out.frameStats, "Print start-up and frame-time figures at exit");
    app.add_option("--log-level", level,
                   "Lowest level shown on the console: debug, warning or error (default: " + level +
                       "; the log file keeps every line)")
        ->type_name("LEVEL")
        ->check(CLI::Validator(
            [](const std::string& text) {
                LogLevel parsed;
                return parseLogLevel(text, parsed)
                           ? std::string()
                           : "expected debug, warning or error, not \"" + text + "\"";
            },
            ""));
    try {
        // CLI11 reports --help and --version by throwing too, and both types derive from
        // ParseError, so their handlers must come first or they would exit with 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::cout << id.name << " " << id.version << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << id.command << ": " << lowerFirst(e.what()) << hint << "\n";
        return 2;
    }
    if (out.headless && !out.screenshot.empty()) {
        std::cerr << id.command
                  << ": --headless excludes --screenshot: a run without a window draws nothing"
                  << hint << "\n";
        return 2;
    }
    if (given) {
        // Rebuilt from scratch with one entry per game flag, in the order of game.flags.
        given->clear();
        for (std::size_t i = 0; i < gameOptions.size(); ++i) {
            if (gameOptions[i]->count() > 0) {
                given->push_back(gameValues[i]);
            } else {
                given->push_back(std::nullopt);
            }
        }
    }
    // The early returns above skip this, leaving vsync and the log level as the caller set them,
    // though other fields of `out` may have changed already.
    out.vsync = !noVsync;
    parseLogLevel(level, out.logLevel);
    return std::nullopt;
}

// Empty variables count as unset. The flag and the game's variable name the directory itself,
// while the other two get dataFolder appended: XDG_DATA_HOME=/data with the folder "demo" gives
// /data/demo. Without HOME the path starts at the current directory.
std::filesystem::path resolveDataDir(const std::string& flag, const GameIdentity& game) {
    if (!flag.empty()) return flag;
    if (const char* env = std::getenv(game.dataDirVariable.c_str()); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / game.dataFolder;
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local/share" / game.dataFolder;
}

}  // namespace engine
