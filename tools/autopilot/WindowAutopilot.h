#pragma once
// `bayline --autopilot`: the car drives each Classic level's route by itself in the
// running game, as a demonstration. It accepts the notices, starts the engine, drives
// to the bay, closes the ads that follow and moves on to the next level (or retries).
namespace engine {
class Engine;
}

namespace autopilot {

void installWindowAutopilot(engine::Engine& engine);

}  // namespace autopilot
