/*
 * Takes a run from the command line to its exit code. Flags, content, script, display and scene
 * name are checked first, and only then are the data directory, the lock, the log and the real
 * engine set up, in that order. The scenes are registered twice, once on a probe engine that is
 * thrown away and once on the engine that runs. Flags of the game itself are applied last, before
 * control goes to the headless or the windowed loop.
 */
#include "engine/app/Application.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "engine/app/DataDirectory.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/app/InstanceLock.h"
#include "engine/app/Options.h"
#include "engine/app/PrefsDump.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/app/WindowedRunner.h"
#include "engine/app/demo/DemoScene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/WindowDevice.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/ConsentService.h"

namespace engine {
namespace {

// Registers the engine's demo and the game's scenes; returns the data file error
// that stopped it, if any.
std::optional<std::string> registerScenes(Engine& engine, const GameDefinition& game,
                                          const std::filesystem::path& contentDir) {
    // An exception from the game's registration becomes a message here, so the caller can turn it
    // into an exit code.
    registerDemoScene(engine);
    try {
        game.registerScenes(engine, contentDir);
    } catch (const std::exception& e) {
        return e.what();
    }
    return std::nullopt;
}

bool hasDisplay() {
    const char* display = std::getenv("DISPLAY");
    // A DISPLAY that is set but empty counts as no display.
    return display && *display;
}

}  // namespace

int runApplication(int argc, char** argv, const GameDefinition& game) {
    // Taken before anything else, so the start time handed to the windowed run includes parsing
    // and all the checks.
    const auto started = std::chrono::steady_clock::now();
    const GameIdentity& id = game.identity;
    AppOptions options;
    std::vector<std::optional<std::string>> flagGiven;
    // The game's flags need an engine, which does not exist yet, so flagGiven holds them by their
    // index in game.flags until later. An empty entry means the flag was not given.
    if (auto code = parseOptions(argc, argv, game, options, &flagGiven)) return *code;
    auto fail = [&id](const std::string& line, int code) {
        std::cerr << id.command << ": " << line << "\n";
        return code;
    };

    // Everything the run needs is checked before anything is written, so a refused
    // run leaves no data directory, log or saved game behind.
    ContentSearch search = game.content;
    search.flag = options.contentDir;
    const ContentFound content = findContent(search);
    if (content.dir.empty()) return fail(content.error, 1);
    std::optional<ScriptPlayer> script;
    if (!options.script.empty()) {
        std::string error;
        auto parsed = loadScript(options.script, error);
        if (!parsed) return fail(error, 2);
        // The hooks stay empty for now, because the one for dumping prefs needs the real engine.
        script.emplace(std::move(*parsed), ScriptHooks{});
    }
    if (!options.headless && !hasDisplay()) {
        return fail(
            "no display to open a window on (DISPLAY is not set); add --headless to run without a "
            "window",
            1);
    }
    const std::string scene = options.scene.empty() ? game.firstScene : options.scene;
    {
        // A throwaway engine (saved game in memory, no device) reads the data files and
        // knows the scene names.
        Engine probe;
        if (auto error = registerScenes(probe, game, content.dir)) return fail(*error, 1);
        if (!probe.scenes().isRegistered(scene)) return fail("unknown scene \"" + scene + "\"", 2);
    }
    const std::filesystem::path dataDir = resolveDataDir(options.dataDir, id);
    if (auto error = prepareDataDir(dataDir); !error.empty()) return fail(error, 2);

    // Two games on one saved game would each overwrite the other's progress.
    InstanceLock instance(dataDir);
    if (instance.state() == InstanceLock::State::TakenByOther) return fail(instance.message(), 1);

    Log::addSink(std::make_unique<ConsoleSink>(options.logLevel));
    auto& file = static_cast<FileSink&>(
        Log::addSink(std::make_unique<FileSink>(dataDir / (id.command + ".log"))));
    // The console sink was added first, so this warning has somewhere to go even when the file
    // could not be opened.
    if (!file.isOpen()) Log::warning("cannot write the log file in " + dataDir.string());
    Log::debug(id.name + " " + id.version);
    Log::debug("data directory: " + dataDir.string());
    Log::debug("content directory: " + content.dir.string());
    if (!content.skipped.empty()) Log::warning(content.skipped + "; using " + content.dir.string());
    if (instance.state() == InstanceLock::State::Unavailable) Log::warning(instance.message());

    EngineConfig config;
    config.prefsPath = (dataDir / "prefs.db").string();
    config.dataDir = dataDir.string();
    config.seed = options.seed;
    WindowDevice* window = nullptr;
    if (!options.headless) {
        auto device = std::make_unique<WindowDevice>();
        // The config takes ownership of the device and is then moved into the engine. The raw
        // pointer is kept for runWindowed and may only be used while the engine lives.
        window = device.get();
        config.device = std::move(device);
    }
    Engine engine(std::move(config));
    AudioSystem::current().setSoundDirectory(content.dir / "sounds");
    AnalyticsService::of(engine).setDataDirectory(dataDir);
    ConsentService::of(engine).settings.deviceHashedId = options.consentDeviceId;
    // The probe passed this step, but the data files are read again here and may have changed
    // since. The log is open by now, so the error goes there as well as to standard error.
    if (auto error = registerScenes(engine, game, content.dir)) {
        Log::error(*error);
        Log::clearSinks();
        return fail(*error, 1);
    }
    for (std::size_t i = 0; i < game.flags.size(); ++i) {
        if (!flagGiven[i]) continue;
        // A flag that has a takeValue function gets its text; the others are simply started.
        if (game.flags[i].takeValue) {
            game.flags[i].takeValue(engine, *flagGiven[i]);
        } else {
            game.flags[i].start(engine);
        }
    }
    if (script) {
        // The script is declared before the engine and so outlives it, while this hook refers to
        // the engine. It must not be called after the run.
        script->hooks().dumpPrefs = [&engine](const std::string& out) {
            std::string error;
            if (dumpPrefsJson(engine.prefs(), out, error)) return true;
            Log::error(error);
            return false;
        };
    }
    ScriptPlayer* player = script ? &*script : nullptr;
    int code = 0;
    if (options.headless) {
        // A frame count from the flags wins, even 0. Otherwise a script gives -1, and a run
        // without one gets the default.
        int frames = options.frames >= 0 ? options.frames : player ? -1 : kHeadlessDefaultFrames;
        code = runHeadless(engine, scene, frames, player);
    } else {
        WindowedRun run;
        run.title = id.name;
        run.windowClass = id.id;
        run.icon = content.dir / game.windowIcon;
        run.scene = scene;
        // Without a frame count, a run that takes a screenshot gets 60 frames.
        run.frames = options.frames >= 0 ? options.frames : options.screenshot.empty() ? -1 : 60;
        run.screenshot = options.screenshot;
        run.script = player;
        run.dataDir = dataDir;
        run.contentDir = content.dir;
        run.fullscreen = options.fullscreen;
        // Screenshot and scripted runs go without vsync even when the option is on.
        run.vsync = options.vsync && options.screenshot.empty() && !player;
        run.shadowMapSize = options.shadowMapSize;
        run.frameStats = options.frameStats;
        run.started = started;
        code = runWindowed(engine, *window, run);
    }
    // The engine is destroyed after this line, so messages logged during its shutdown no longer
    // reach these sinks.
    Log::clearSinks();
    return code;
}

}  // namespace engine
