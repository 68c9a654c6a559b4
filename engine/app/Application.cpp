#include "engine/app/Application.h"

#include <chrono>
#include <iostream>

#include "engine/app/HeadlessRunner.h"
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

std::filesystem::path contentDir() {
    if (const char* env = std::getenv("BAYLINE_CONTENT_DIR"); env && *env) return env;
    return BAYLINE_CONTENT_DIR;
}

}  // namespace

int runApplication(int argc, char** argv, const GameDefinition& game) {
    const auto started = std::chrono::steady_clock::now();
    AppOptions options;
    std::vector<GameFlagSyntax> gameFlags;
    for (const auto& f : game.flags) gameFlags.push_back({f.name, f.help, f.takeValue != nullptr, f.check});
    std::vector<std::optional<std::string>> flagGiven;
    if (auto code = parseOptions(argc, argv, options, gameFlags, &flagGiven)) return *code;

    std::filesystem::path dataDir = resolveDataDir(options.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);

    std::optional<ScriptPlayer> script;
    if (!options.script.empty()) {
        std::string error;
        auto parsed = loadScript(options.script, error);
        if (!parsed) {
            std::cerr << "bayline: " << error << "\n";
            return 2;
        }
        script.emplace(std::move(*parsed), ScriptHooks{});
    }

    Log::setLevel(options.logLevel);
    Log::addSink(std::make_unique<ConsoleSink>());
    auto& file = static_cast<FileSink&>(Log::addSink(std::make_unique<FileSink>(dataDir / "bayline.log")));
    if (!file.isOpen()) Log::warning("cannot write the log file in " + dataDir.string());

    EngineConfig config;
    config.prefsPath = (dataDir / "prefs.db").string();
    config.dataDir = dataDir.string();
    config.seed = options.seed;
    WindowDevice* window = nullptr;
    if (!options.headless) {
        auto device = std::make_unique<WindowDevice>();
        window = device.get();
        config.device = std::move(device);
    }
    Engine engine(std::move(config));
    AudioSystem::current().setSoundDirectory(contentDir() / "sounds");
    AnalyticsService::of(engine).setDataDirectory(dataDir);
    ConsentService::of(engine).settings.deviceHashedId = options.consentDeviceId;
    registerDemoScene(engine);
    try {
        game.registerScenes(engine);  // reads and checks the game's data files
    } catch (const std::exception& e) {
        std::cerr << "bayline: " << e.what() << "\n";
        Log::error(e.what());
        Log::clearSinks();
        return 1;
    }
    for (std::size_t i = 0; i < game.flags.size(); ++i) {
        if (!flagGiven[i]) continue;
        if (game.flags[i].takeValue) {
            game.flags[i].takeValue(engine, *flagGiven[i]);
        } else {
            game.flags[i].start(engine);
        }
    }

    std::string scene = options.scene.empty() ? game.firstScene : options.scene;
    if (!engine.scenes().isRegistered(scene)) {
        std::cerr << "bayline: unknown scene \"" << scene << "\"\n";
        Log::clearSinks();
        return 2;
    }
    if (script) {
        script->hooks().dumpPrefs = [&engine](const std::string& out) {
            std::string error;
            if (dumpPrefsJson(engine.prefs(), out, error)) return true;
            Log::error(error);
            return false;
        };
    }
    Log::debug("data directory: " + dataDir.string());
    ScriptPlayer* player = script ? &*script : nullptr;
    int code = 0;
    if (options.headless) {
        int frames = options.frames >= 0 ? options.frames : player ? -1 : 600;
        code = runHeadless(engine, scene, frames, player);
    } else {
        WindowedRun run;
        run.scene = scene;
        run.frames = options.frames >= 0 ? options.frames : options.screenshot.empty() ? -1 : 60;
        run.screenshot = options.screenshot;
        run.script = player;
        run.dataDir = dataDir;
        run.contentDir = contentDir();
        run.fullscreen = options.fullscreen;
        run.vsync = options.vsync && options.screenshot.empty() && !player;
        run.shadowMapSize = options.shadowMapSize;
        run.frameStats = options.frameStats;
        run.started = started;
        code = runWindowed(engine, *window, run);
    }
    Log::clearSinks();
    return code;
}

}  // namespace engine
