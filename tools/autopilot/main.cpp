// bayline-autopilot: drives a mode's levels along their routes with the real car and
// physics, headless, and says which ones end in a clean win.
#include <CLI/CLI.hpp>

#include <iostream>

#include "engine/core/Log.h"
#include "game/content/JsonReader.h"
#include "game/scenes/CityContent.h"
#include "game/scenes/ClassicContent.h"
#include "game/state/Modes.h"
#include "tools/autopilot/LevelRun.h"

// Reads the options, checks that the game's content loads, then runs the chosen level or all
// levels of a mode one after another and prints a line for each. The exit code is 0 when every run
// passed, 1 when a run failed or the content couldn't be read, and 2 when no level was chosen or
// its number is too high.
int main(int argc, char** argv) {
    CLI::App app{"Drive the levels along their routes"};
    std::string mode = "classic";
    // Zero stands for "not given"; the option itself accepts only positive numbers.
    int level = 0;
    bool all = false, verbose = false;
    autopilot::RunOptions options;
    app.add_option("--mode", mode, "Game mode: classic, hybrid (the story's chapters) or city")
        ->check(CLI::IsMember({"classic", "hybrid", "city"}));
    auto* one = app.add_option("--level", level, "Level number, from 1")->check(CLI::PositiveNumber);
    app.add_flag("--all", all, "Every level")->excludes(one);
    app.add_option("--car", options.car, "Car index, 0 to 3")->check(CLI::Range(0, 3));
    app.add_flag("--verbose", verbose, "Show the game's log");
    app.add_flag("--trace", options.trace, "Print the car's state four times a second");
    // The macro returns from main on a parsing error or after printing help.
    CLI11_PARSE(app, argc, argv);
    if (!all && level == 0) {
        std::cerr << "bayline-autopilot: give --level N or --all\n";
        return 2;
    }
    if (verbose) engine::Log::addSink(std::make_unique<engine::ConsoleSink>());
    try {
        // Loaded up front so that broken content ends in one message instead of an exception in
        // the middle of a run.
        classicContent();
        cityContent();
    } catch (const content::ContentError& e) {
        std::cerr << "bayline-autopilot: " << e.what() << "\n";
        return 1;
    }

    options.mode = mode == "hybrid" ? modes::Hybrid : mode == "city" ? modes::City : modes::Classic;
    const int count = autopilot::levelCount(options.mode);
    // Checked here because the upper limit depends on the mode. With --all the level is still 0
    // and passes.
    if (level > count) {
        std::cerr << "bayline-autopilot: --level: the " << mode << " mode has levels 1 to " << count << "\n";
        return 2;
    }
    int passed = 0, failed = 0;
    // With --level 7 both bounds are 7, so the loop runs once.
    const int first = all ? 1 : level, last = all ? count : level;
    for (int n = first; n <= last; ++n) {
        const autopilot::RunResult r = autopilot::runLevel(n, options);
        // Flushed after each run, so progress shows during a long series.
        std::cout << r.line() << std::endl;
        (r.passed() ? passed : failed)++;
    }
    std::cout << passed << " passed, " << failed << " failed" << std::endl;
    return failed == 0 ? 0 : 1;
}
