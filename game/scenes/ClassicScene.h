#pragma once
// The Classic driving scene "ClassicParking": thirty levels (one active), the four
// player cars, the cameras and lights, the driving screen and the gameplay manager
// with every field and button wired.
namespace engine {
class Engine;
}

void buildClassicScene(engine::Engine& engine);

// Registers the scene; reads and checks its data first, so a broken level file stops
// the game before anything starts (content::ContentError).
void registerClassicScene(engine::Engine& engine);
