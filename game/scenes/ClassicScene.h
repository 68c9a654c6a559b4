#pragma once
// The Classic driving scene "ClassicParking": thirty levels (one active), the four
// player cars, the cameras and lights, the driving screen and the gameplay managers
// (Classic, and the story's, which plays its chapters on the Classic runs) with every
// field and button wired; in the story the screen has its countdown and its buttons.
namespace engine {
class Engine;
}

void buildClassicScene(engine::Engine& engine);

// Registers the scene; reads and checks its data first, so a broken level file stops
// the game before anything starts (content::ContentError).
void registerClassicScene(engine::Engine& engine);
