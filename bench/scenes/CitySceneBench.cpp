// Building the City driving scene (the town, twenty levels, four cars, the driving
// screen) and one frame of a City level driving, beside the same for a Classic level.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/scenes/CityContent.h"
#include "game/scenes/CityScene.h"
#include "game/state/Keys.h"
#include "game/state/LevelChoice.h"
#include "game/state/Modes.h"

namespace {

void prepare(engine::Engine& engine, int level) {
    engine::Prefs::setInt(keys::SelectedModeIndex, modes::City);
    engine::Prefs::setInt(keys::CitySelectedLevel, level);
    level_choice::reset();
    registerCityScene(engine);
}

void BM_BuildCityScene(benchmark::State& state) {
    engine::Log::clearSinks();
    cityContent();  // files are read once per process
    for (auto _ : state) {
        engine::Engine engine;
        prepare(engine, static_cast<int>(state.range(0)));
        engine.scenes().loadNow(std::string(modes::CityScene));
        engine.frame(1.0f / 60);  // awake and start of everything
        benchmark::DoNotOptimize(engine.objectCount());
    }
}
BENCHMARK(BM_BuildCityScene)->Arg(0)->Arg(11)->Unit(benchmark::kMillisecond);

void BM_ReadCityContent(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(loadCityContent(BAYLINE_CONTENT_DIR).levels.size());
}
BENCHMARK(BM_ReadCityContent)->Unit(benchmark::kMillisecond);

// One frame of City level 12 with the car standing, without drawing.
void BM_CityLevel12Frame(benchmark::State& state) {
    engine::Log::clearSinks();
    engine::Engine engine;
    prepare(engine, 11);
    engine.scenes().loadNow(std::string(modes::CityScene));
    engine.run(30, 1.0f / 60);
    for (auto _ : state) engine.frame(1.0f / 60);
}
BENCHMARK(BM_CityLevel12Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
