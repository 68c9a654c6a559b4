#pragma once
// The City driving scene "CityParking": the town, twenty levels (one active), the four
// player cars, the cameras and the sun, the driving screen with the City's parts and the
// City manager with every field and button wired.
namespace engine {
class Engine;
}

void buildCityScene(engine::Engine& engine);

// Registers the scene; reads and checks its data first, so a broken town or level file
// stops the game before anything starts (content::ContentError).
void registerCityScene(engine::Engine& engine);
