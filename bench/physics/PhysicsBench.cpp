// Cost of a physics step in a level-sized scene (one driven car, 200 static boxes,
// 50 trigger zones) and how much simulated time a headless run gets through.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/CarController.h"

using namespace engine;

namespace {

// Counts trigger stays so the dispatch has somewhere to go.
struct Counter : Component {
    long stays = 0;
    void onTriggerStay(Object&) override { ++stays; }
};

CarController& buildLevel(Engine& engine) {
    Engine::BuildScope scope(engine);
    Object& lot = engine.create("Lot");
    lot.transform().setPosition({0, -0.5f, 0});
    lot.addComponent<BoxCollider>(Vec3{300, 1, 300});
    for (int i = 0; i < 200; ++i) {  // kerb blocks around a 120 m square
        const float along = -60.0f + static_cast<float>(i % 50) * 2.4f;
        const Vec3 sides[4] = {{along, 0.5f, -60}, {along, 0.5f, 60}, {-60, 0.5f, along},
                               {60, 0.5f, along}};
        Object& o = engine.create("Box" + std::to_string(i));
        o.transform().setPosition(sides[i / 50]);
        o.addComponent<BoxCollider>(Vec3{1, 1, 1});
    }
    for (int i = 0; i < 50; ++i) {  // zones on and off the car's circle
        Object& o = engine.create("Zone" + std::to_string(i));
        float a = static_cast<float>(i) * 2 * kPi / 50;
        float r = i % 2 ? 9.0f : 30.0f;
        o.transform().setPosition({r * std::cos(a) + 9, 1, r * std::sin(a)});
        o.addComponent<BoxCollider>(Vec3{3, 2, 3}).setTrigger(true);
        o.addComponent<Counter>();
    }
    Object& car = engine.create("PlayerCar");
    car.transform().setPosition({0, 0.75f, 0});
    car.addComponent<BoxCollider>(Vec3{1.7f, 0.6f, 4});
    car.addComponent<RigidBody>(1200.0f);
    auto& controller = car.addComponent<CarController>();
    controller.wheelMountHeight = -0.1f;
    controller.setThrottleInput(0.4f);
    controller.setSteerInput(0.6f);
    return controller;
}

void BM_StepWithCar200Boxes50Triggers(benchmark::State& state) {
    Log::clearSinks();
    Engine engine;
    CarController& car = buildLevel(engine);
    const float step = engine.clock().fixedDeltaTime;
    engine.run(120, step);  // settle and start circling
    for (auto _ : state) engine.frame(step);  // one frame, one fixed step
    state.counters["km/h"] = car.currentSpeed();
}
BENCHMARK(BM_StepWithCar200Boxes50Triggers)->Unit(benchmark::kMicrosecond);

void BM_SimulatedSecondsPerWallSecond(benchmark::State& state) {
    Log::clearSinks();
    Engine engine;
    buildLevel(engine);
    constexpr int kFrames = 600;  // 10 s at 60 frames per second
    for (auto _ : state) engine.run(kFrames, 1.0f / 60);
    state.counters["sim_s_per_wall_s"] =
        benchmark::Counter(10.0 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulatedSecondsPerWallSecond)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
