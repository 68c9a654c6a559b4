#pragma once
// The gameplay manager that the driving components address, chosen afresh from the
// stored mode index at every use: the Classic manager for Hybrid (0) and Classic (1),
// the City manager for City (2).
#include "engine/core/Engine.h"
#include "game/gameplay/MyCityModeGameManager.h"
#include "game/gameplay/MyClassicModeGameManager.h"
#include "game/state/Keys.h"
#include "game/state/LevelFields.h"
#include "game/state/Modes.h"

namespace mode_managers {

inline int storedMode() { return engine::Prefs::getInt(keys::SelectedModeIndex); }

// Runs `act` on the manager of `mode` (a generic callable taking either manager);
// false when the mode has no manager or that manager is not in the scene.
template <class Act>
bool withManager(int mode, Act&& act) {
    if (mode == modes::Hybrid || mode == modes::Classic) {
        if (auto* m = MyClassicModeGameManager::instance) {
            act(*m);
            return true;
        }
    } else if (mode == modes::City) {
        if (auto* m = MyCityModeGameManager::instance) {
            act(*m);
            return true;
        }
    }
    return false;
}

template <class Act>
bool withManager(Act&& act) {
    return withManager(storedMode(), std::forward<Act>(act));
}

// The level index a manager plays.
inline int levelIndexOf(const MyClassicModeGameManager&) { return MyUiControllerLevelFields::currentLevel; }
inline int levelIndexOf(const MyCityModeGameManager&) { return MyUiControllerLevelFields::CitycurrentLevel; }

}  // namespace mode_managers
