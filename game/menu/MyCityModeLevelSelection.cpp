/*
 * Draws the City levels from the stored unlock count and, on a pick, records the level and loads
 * the scene after a delay. The ad path runs from UnlockLevel through the reward action to
 * WatchAdToUnlock, which raises the count and redraws. refresh is the one place that reads the
 * count into index.
 */
#include "game/menu/MyCityModeLevelSelection.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/menu/LevelScreenSteps.h"
#include "game/menu/MenuServices.h"
#include "game/menu/MyUiController.h"
#include "game/state/Keys.h"
#include "game/state/LevelChoice.h"
#include "game/state/Modes.h"

using namespace engine;

const Operations& MyCityModeLevelSelection::operations() const {
    static const auto ops = Operations::of<MyCityModeLevelSelection>({
        {"UnlockLevel", &MyCityModeLevelSelection::UnlockLevel},
        {"WatchAdToUnlock", &MyCityModeLevelSelection::WatchAdToUnlock},
        {"EnableLoad", &MyCityModeLevelSelection::EnableLoad},
    });
    return ops;
}

void MyCityModeLevelSelection::start() { refresh(); }

void MyCityModeLevelSelection::refresh() {
    index = Prefs::getInt(keys::CityUnlocks);
    level_screen::markLevel(MyUiController::CitycurrentLevel, index, levelAnimators);
    level_screen::showLocks(index, levelLocks, watchAdLevel);
    Log::debug("C Level" + std::to_string(MyUiController::CitycurrentLevel));
}

void MyCityModeLevelSelection::SelectedLevelForCityParking(int no) {
    level_choice::chooseCity(no);
    Prefs::setInt(keys::CitySelectedLevel, no);
    if (loadingPanel) loadingPanel->setActive(true);
    // EnableLoad is requested by name, so renaming the method means changing this string as well
    // as the table in operations().
    invoke("EnableLoad", level_screen::kLoadDelay);
    menu::openInterstitial();
}

void MyCityModeLevelSelection::UnlockLevel() {
    menu::offerReward(RewardAction::of(*this, &MyCityModeLevelSelection::WatchAdToUnlock));
}

void MyCityModeLevelSelection::WatchAdToUnlock() {
    // The count is raised before refresh, which reads it back from Prefs; the other way round the
    // old locks would be drawn.
    level_screen::raiseUnlocks(keys::CityUnlocks);
    Log::debug("In Ad Function");
    refresh();
    MyUiController::CitycurrentLevel += 1;
}

void MyCityModeLevelSelection::EnableLoad() {
    startRoutine(level_screen::loadBehindBar(std::string(modes::CityScene), loadingFillImage));
}
