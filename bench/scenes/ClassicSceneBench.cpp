// Building the Classic driving scene (all thirty levels, four cars, the driving screen)
// and one frame of it with a level driving.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/scenes/ClassicContent.h"
#include "game/scenes/ClassicScene.h"
#include "game/state/Keys.h"
#include "game/state/LevelChoice.h"
#include "game/state/Modes.h"

namespace {

void prepare(engine::Engine& engine, int level) {
    engine::Prefs::setInt(keys::SelectedModeIndex, modes::Classic);
    engine::Prefs::setInt(keys::CurrentLevel, level);
    engine::Prefs::setInt(keys::Privacy, 1);
    level_choice::reset();
    registerClassicScene(engine);
}

void BM_BuildClassicScene(benchmark::State& state) {
    engine::Log::clearSinks();
    classicContent();  // files are read once per process
    for (auto _ : state) {
        engine::Engine engine;
        prepare(engine, 14);
        engine.scenes().loadNow(std::string(modes::ClassicScene));
        engine.frame(1.0f / 60);  // awake and start of everything
        benchmark::DoNotOptimize(engine.objectCount());
    }
}
BENCHMARK(BM_BuildClassicScene)->Unit(benchmark::kMillisecond);

void BM_ReadClassicContent(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(loadClassicContent(BAYLINE_CONTENT_DIR).levels.size());
}
BENCHMARK(BM_ReadClassicContent)->Unit(benchmark::kMillisecond);

// One 60 Hz frame of level 15 with the car rolling (two physics steps).
void BM_Level15Frame(benchmark::State& state) {
    engine::Log::clearSinks();
    engine::Engine engine;
    prepare(engine, 14);
    engine.scenes().loadNow(std::string(modes::ClassicScene));
    engine.input().setAxis("Vertical", 1);
    for (int i = 0; i < 60; ++i) engine.frame(1.0f / 60);
    engine.input().setAxis("Vertical", 0);
    for (auto _ : state) engine.frame(1.0f / 60);
}
BENCHMARK(BM_Level15Frame)->Unit(benchmark::kMicrosecond);

// A frame of level 15 with every driving aid on (1: guide lines, sensors, bars, beeps)
// or off (0): the car has reversed a second and stands in reverse on full lock, so the
// run goes on driving and the aids draw and measure every frame.
void BM_Level15FrameAids(benchmark::State& state) {
    engine::Log::clearSinks();
    engine::Engine engine;
    prepare(engine, 14);
    for (auto key : {keys::GuideLines, keys::ParkingSensors, keys::SensorBeeps}) {
        engine::Prefs::setInt(key, static_cast<int>(state.range(0)));
    }
    engine.scenes().loadNow(std::string(modes::ClassicScene));
    engine.input().setAxis("Vertical", -1);
    engine.input().setAxis("Horizontal", 1);
    for (int i = 0; i < 60; ++i) engine.frame(1.0f / 60);
    engine.input().setAxis("Vertical", 0);
    for (auto _ : state) engine.frame(1.0f / 60);
}
BENCHMARK(BM_Level15FrameAids)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
