#pragma once
// Registers every scene of the game with the engine.
namespace engine {
class Engine;
}

void registerGameScenes(engine::Engine& engine);
