#pragma once
// Test fixture: a fresh engine per test with an in-memory saved game, a fixed random
// seed, a capture sink for log lines, and helpers that step frames or seconds.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::Log::clearSinks();
        engine::Log::setLevel(engine::LogLevel::Debug);
        log_ = static_cast<engine::CaptureSink*>(
            &engine::Log::addSink(std::make_unique<engine::CaptureSink>()));
        engine_ = std::make_unique<engine::Engine>(makeConfig());
    }
    void TearDown() override {
        engine_.reset();
        engine::Log::clearSinks();
    }
    virtual engine::EngineConfig makeConfig() { return {}; }

    engine::Engine& engine() { return *engine_; }
    engine::CaptureSink& log() { return *log_; }
    engine::HeadlessDevice& device() {
        return static_cast<engine::HeadlessDevice&>(engine_->device());
    }

    void frames(int n, float seconds = kFrame) { engine_->run(n, seconds); }
    // Steps whole frames until `seconds` of unscaled time have passed.
    void advance(double seconds, float frame = kFrame) {
        int n = static_cast<int>(seconds / frame + 0.5);
        engine_->run(n, frame);
    }
    // Builds objects the way a scene load does: awake waits until the scope ends.
    template <class F>
    void build(F&& body) {
        engine::Engine::BuildScope scope(*engine_);
        body();
    }

private:
    std::unique_ptr<engine::Engine> engine_;
    engine::CaptureSink* log_ = nullptr;
};

}  // namespace testing_support
