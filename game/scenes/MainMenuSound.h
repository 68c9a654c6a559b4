#pragma once
// The menu scene's sound controller: the named effects and the music playlist.
class MySoundController;
namespace engine {
class Engine;
}

MySoundController& buildMainMenuSound(engine::Engine& engine);
