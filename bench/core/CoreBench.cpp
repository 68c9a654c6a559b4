// Frame cost of the object model, routine resumption and saved-game write latency.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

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

// Writes and syncs a file on a thread of its own while it lives: the disk traffic of
// other programs on the machine.
class DiskLoad {
public:
    explicit DiskLoad(const std::filesystem::path& file) : thread_([this, file] { run(file); }) {}
    ~DiskLoad() {
        stop_ = true;
        thread_.join();
    }

private:
    void run(const std::filesystem::path& file) {
        const std::vector<char> block(1 << 20, 'x');
        FILE* out = std::fopen(file.c_str(), "wb");
        while (out && !stop_) {
            std::fwrite(block.data(), 1, block.size(), out);
            std::fflush(out);
            ::fdatasync(::fileno(out));
            std::rewind(out);
        }
        if (out) std::fclose(out);
    }
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Main-thread latency of one set on a real file, with p50, p99 and the worst over the
// run; the worst includes the sync of a log that starts over after a checkpoint.
// Argument 1: with another thread writing and syncing 1 MiB at a time.
void BM_PrefSetLatency(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("bayline-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::vector<double> micros;
    {
        std::optional<DiskLoad> load;
        if (state.range(0)) load.emplace(dir / "load.bin");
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
    state.counters["max_us"] = micros.back();
}
BENCHMARK(BM_PrefSetLatency)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
