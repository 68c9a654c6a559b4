#include "engine/app/Application.h"

#include <iostream>

#include "engine/app/HeadlessRunner.h"
#include "engine/app/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

int runApplication(int argc, char** argv, const GameDefinition& game) {
    AppOptions options;
    if (auto code = parseOptions(argc, argv, options)) return *code;

    std::filesystem::path dataDir = resolveDataDir(options.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);

    Log::setLevel(options.logLevel);
    Log::addSink(std::make_unique<ConsoleSink>());
    auto& file = static_cast<FileSink&>(Log::addSink(std::make_unique<FileSink>(dataDir / "bayline.log")));
    if (!file.isOpen()) Log::warning("cannot write the log file in " + dataDir.string());

    EngineConfig config;
    config.prefsPath = (dataDir / "prefs.db").string();
    config.seed = options.seed;
    Engine engine(std::move(config));
    game.registerScenes(engine);

    std::string scene = options.scene.empty() ? game.firstScene : options.scene;
    if (!engine.scenes().isRegistered(scene)) {
        std::cerr << "bayline: unknown scene \"" << scene << "\"\n";
        return 2;
    }
    Log::debug("data directory: " + dataDir.string());
    int code = runHeadless(engine, scene, options.frames < 0 ? 600 : options.frames);
    Log::clearSinks();
    return code;
}

}  // namespace engine
