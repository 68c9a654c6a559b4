/*
 * Draws the Classic level locks from the stored unlock count, takes a picked level to the driving
 * scene and unlocks by rewarded ad. A pick runs SelectedLevel and, after a delay, EnableLoad,
 * which starts the loading routine; an unlock runs UnlockLevel, then WatchAdToUnlock once the
 * reward is earned. The count lives in Prefs, and index is a copy that refresh renews.
 */
#include "game/menu/MyClassicModeLevelManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/menu/LevelScreenSteps.h"
#include "game/menu/MenuServices.h"
#include "game/menu/MyUiController.h"
#include "game/state/Keys.h"
#include "game/state/LevelChoice.h"
#include "game/state/Modes.h"

using namespace engine;

const Operations& MyClassicModeLevelManager::operations() const {
    static const auto ops = Operations::of<MyClassicModeLevelManager>({
        {"UnlockLevel", &MyClassicModeLevelManager::UnlockLevel},
        {"WatchAdToUnlock", &MyClassicModeLevelManager::WatchAdToUnlock},
        {"EnableLoad", &MyClassicModeLevelManager::EnableLoad},
    });
    return ops;
}

void MyClassicModeLevelManager::start() { refresh(); }

void MyClassicModeLevelManager::refresh() {
    index = Prefs::getInt(keys::Unlocks);
    level_screen::markLevel(MyUiController::currentLevel, index, levelAnimators);
    level_screen::showLocks(index, levelLocks, watchAdLevel);
}

void MyClassicModeLevelManager::SelectedLevel(int no) {
    level_choice::chooseClassic(no);  // the level picked is the level the driving scene plays
    // Both keys go into one transaction, so the level picked and the level to continue with are
    // committed together.
    Prefs::transaction([no] {
        Prefs::setInt(keys::SelectedLevel, no);
        Prefs::setInt(keys::CurrentLevel, no);  // and the one a relaunch continues with
    });
    if (loadingPanel) loadingPanel->setActive(true);
    invoke("EnableLoad", level_screen::kLoadDelay);
}

void MyClassicModeLevelManager::UnlockLevel() {
    menu::offerReward(RewardAction::of(*this, &MyClassicModeLevelManager::WatchAdToUnlock));
}

void MyClassicModeLevelManager::WatchAdToUnlock() {
    // Writes only the stored count; index and the locks on screen stay old until refresh runs.
    level_screen::raiseUnlocks(keys::Unlocks);
    Log::debug("In Classic Mode Ad Function");
    refresh();
    MyUiController::currentLevel += 1;
}

void MyClassicModeLevelManager::EnableLoad() {
    startRoutine(level_screen::loadBehindBar(std::string(modes::ClassicScene), loadingFillImage));
}
