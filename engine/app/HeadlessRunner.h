#pragma once
// Runs a scene without a window: fixed 60 Hz frames, no drawing, no sound device.
#include <string>

namespace engine {

class Engine;
class ScriptPlayer;

inline constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

// Loads `scene` and runs frames until `frames` have run (-1: no limit), the script
// (if any) has ended, or the game asks to quit; then sends the quit event. Returns
// the exit status: 1 when the scene cannot load or the script failed.
int runHeadless(Engine& engine, const std::string& scene, int frames, ScriptPlayer* script = nullptr);

}  // namespace engine
