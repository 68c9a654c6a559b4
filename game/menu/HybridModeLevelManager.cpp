/*
 * Drives the story level screen from the stored unlock count. A pick records the level, shows the
 * loading panel and calls EnableLoad by name after a delay, which starts the load routine. The ad
 * offer ends in WatchAdToUnlock, which raises the count and redraws the locks.
 */
#include "game/menu/HybridModeLevelManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/menu/LevelScreenSteps.h"
#include "game/menu/MenuServices.h"
#include "game/menu/MyUiController.h"
#include "game/state/Keys.h"
#include "game/state/LevelChoice.h"
#include "game/state/Modes.h"

using namespace engine;

const Operations& HybridModeLevelManager::operations() const {
    static const auto ops = Operations::of<HybridModeLevelManager>({
        {"UnlockLevel", &HybridModeLevelManager::UnlockLevel},
        {"WatchAdToUnlock", &HybridModeLevelManager::WatchAdToUnlock},
        {"EnableLoad", &HybridModeLevelManager::EnableLoad},
    });
    return ops;
}

void HybridModeLevelManager::start() { refresh(); }

void HybridModeLevelManager::refresh() {
    // The member is a copy of the stored count, so a change to the store needs another refresh to
    // show.
    index = Prefs::getInt(keys::HybridUnlocks);
    level_screen::showLocks(index, levelLocks, watchAdLevel);
}

void HybridModeLevelManager::SelectedLevel(int no) {
    MyUiController::hybridCurrentLevel = no;
    level_choice::chooseClassic(no);  // the story level picked is the Classic level played
    Prefs::setInt(keys::SelectedLevel, no);
    if (loadingPanel) loadingPanel->setActive(true);
    // Called by name, so the text must match the entry in operations.
    invoke("EnableLoad", level_screen::kLoadDelay);
}

void HybridModeLevelManager::UnlockLevel() {
    menu::offerReward(RewardAction::of(*this, &HybridModeLevelManager::WatchAdToUnlock));
}

void HybridModeLevelManager::WatchAdToUnlock() {
    // Raised before refresh, which reads the count back from the store.
    level_screen::raiseUnlocks(keys::HybridUnlocks);
    Log::debug("In Hybrid Mode Ad Function");
    refresh();
    MyUiController::hybridCurrentLevel += 1;
}

void HybridModeLevelManager::EnableLoad() {
    startRoutine(level_screen::loadBehindBar(std::string(modes::ClassicScene), loadingFillImage));
}
