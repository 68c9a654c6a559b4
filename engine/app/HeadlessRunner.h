#pragma once
// Runs a scene without a window: fixed 60 Hz frames, no drawing, no sound device.
#include <string>

namespace engine {

class Engine;

inline constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

// Loads `scene`, runs `frames` frames (or until the game asks to quit), sends the
// quit event and returns the exit status.
int runHeadless(Engine& engine, const std::string& scene, int frames);

}  // namespace engine
