#pragma once
// "Demo": a small parking lot to try the engine with: bays, cones, parked cars and
// walls, a drivable car with a follow camera (C cycles cameras), and a HUD with a
// fuel bar and a day/night button. It names nothing of any game.
namespace engine {

class Engine;

void registerDemoScene(Engine& engine);

}  // namespace engine
