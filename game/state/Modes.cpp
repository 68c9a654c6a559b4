/*
 * Reads the stored mode and maps a mode to its scene; an unknown value is overwritten with
 * Classic, so later reads agree and do not warn again.
 */
#include "game/state/Modes.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/state/Keys.h"

namespace modes {

int selected() {
    const int mode = engine::Prefs::getInt(keys::SelectedModeIndex);
    if (mode == Hybrid || mode == Classic || mode == City) return mode;
    engine::Log::warning("\"SelectedModeIndex\" " + std::to_string(mode) + " names no mode; playing Classic");
    engine::Prefs::setInt(keys::SelectedModeIndex, Classic);
    return Classic;
}

// Only City has a scene of its own; Hybrid drives in the Classic one.
std::string_view sceneOf(int mode) { return mode == City ? CityScene : ClassicScene; }

}  // namespace modes
