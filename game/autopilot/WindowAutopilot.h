#pragma once
// `bayline --autopilot`: the car drives each level's route by itself in the running
// game, in whichever mode the saved game is in, as a demonstration. It accepts the
// notices, starts the engine, drives to the bay, closes the ads that follow and moves
// on to the next level (or retries).
namespace engine {
class Engine;
}

namespace autopilot {

void installWindowAutopilot(engine::Engine& engine);

}  // namespace autopilot
