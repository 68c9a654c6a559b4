#pragma once
// What the game does once at start-up, before its first scene: registers the scenes
// (reading and checking every data file; a broken one throws), lets the device open
// the configured web pages whichever scene comes first, and credits a new saved game
// its start balance before any level can pay into it.
namespace engine {
class Engine;
}

void startUpGame(engine::Engine& engine);
