// Frame cost of the object model, routine resumption and saved-game write latency.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SqlitePrefStore.h"

using namespace engine;

namespace {

struct Spinner : Component {
    void update() override {
        auto& t = transform();
        t.setLocalRotation(t.localRotation() * Quat::yawDegrees(Time::deltaTime() * 90));
    }
};

void BM_FrameWith1000UpdatingObjects(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 1000; ++i) engine.create("o" + std::to_string(i)).addComponent<Spinner>();
    engine.frame(1.0f / 60);
    for (auto _ : state) engine.frame(1.0f / 60);
}
BENCHMARK(BM_FrameWith1000UpdatingObjects)->Unit(benchmark::kMicrosecond);

struct Waiter : Component {
    void start() override {
        for (int i = 0; i < 10000; ++i) startRoutine(loop());
    }
    Routine loop() {
        for (;;) co_await nextFrame();
    }
};

void BM_Resume10000WaitingRoutines(benchmark::State& state) {
    Engine engine;
    engine.create("w").addComponent<Waiter>();
    engine.frame(1.0f / 60);
    for (auto _ : state) engine.scheduler().tick(engine.clock().frameCount++, 0, 0);
}
BENCHMARK(BM_Resume10000WaitingRoutines)->Unit(benchmark::kMicrosecond);

// Latency of one durable set on a real file, with p50 and p99 over the run.
void BM_PrefSetLatency(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("bayline-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::vector<double> micros;
    {
        SqlitePrefStore store((dir / "prefs.db").string());
        int i = 0;
        for (auto _ : state) {
            auto t0 = std::chrono::steady_clock::now();
            store.setInt("Coins", ++i);
            micros.push_back(std::chrono::duration<double, std::micro>(
                                 std::chrono::steady_clock::now() - t0).count());
        }
    }
    std::filesystem::remove_all(dir);
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}
BENCHMARK(BM_PrefSetLatency)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
