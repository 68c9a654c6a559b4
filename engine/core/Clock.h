#pragma once
// Frame and fixed-step time. Scaled time stops at time scale 0; unscaled time and
// the frame count always advance.

namespace engine {

struct Clock {
    double timeScale = 1.0;
    float deltaTime = 0;          // scaled; the fixed step while inside a fixed step
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 1.0f / 120.0f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a longer frame is counted as this long
    int maxStepsPerFrame = 8;              // catch-up cap for fixed steps
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;
    double fixedTime = 0;         // scaled time consumed by fixed steps
    double droppedFixedTime = 0;  // scaled time skipped because of the catch-up cap
    long frameCount = 0;
    long fixedStepCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
