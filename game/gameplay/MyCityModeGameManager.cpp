/*
 * Runs one City level from scene load to reload. On awake it resolves the level and shows its
 * root, or heads for the main menu when no level is left; start then registers the manager, places
 * the car and sets the time budget. Next and skip both store the following level before they
 * reload the scene, while the retries leave the level as it is. The index is a shared static that
 * is read afresh at each use, so no copy here can go stale.
 */
#include "game/gameplay/MyCityModeGameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/AdManager_KX.h"
#include "game/audio/MySoundController.h"
#include "game/gameplay/AdRequests.h"
#include "game/gameplay/MyTriggerScript.h"
#include "game/gameplay/SceneObjects.h"
#include "game/state/CoinBank.h"
#include "game/state/Keys.h"
#include "game/state/LevelChoice.h"
#include "game/state/Modes.h"

using namespace engine;
using scene_objects::at;
using scene_objects::setActive;

namespace {

constexpr float kTunedMaxSpeed = 80;
constexpr float kMusicVolume = 0.4f;
constexpr double kCarSpecsDelaySeconds = 1;
constexpr int kSteeringWheel = 2;  // "DRVControls"

int& storedLevelIndex() { return MyUiControllerLevelFields::CitycurrentLevel; }

bool wheelChosen() { return Prefs::getInt(keys::DRVControls) == kSteeringWheel; }

}  // namespace

const Operations& MyCityModeGameManager::operations() const {
    using M = MyCityModeGameManager;
    // A function static: built on the first call and shared by all instances, with these three
    // names added to the operations of the base run.
    static const auto ops = Operations::of<M>(DrivingRun::operations(), {
        {"nextLevelCityMode", &M::nextLevelCityMode},
        {"Respawn", &M::Respawn},
        {"ButtonClick", &M::ButtonClick},
    });
    return ops;
}

int MyCityModeGameManager::levelIndex() const { return storedLevelIndex(); }

int MyCityModeGameManager::levelCount() const { return level_choice::kCityLevelCount; }

Object* MyCityModeGameManager::levelRoot() const { return at(levelsCityMode, levelIndex()); }

void MyCityModeGameManager::awake() {
    if (wheelChosen()) setActive(steeringWheel, false);  // shown when driving starts
    currentCarIndex = selectedCarIndex();
    setActive(city, true);
    tuneCar(kTunedMaxSpeed);

    const int level = level_choice::resolveCity();
    if (level < 0 || level >= levelCount()) {
        // Past the last level (or a stored index that names none): the City is done.
        if (level != levelCount()) Log::warning("City level index " + std::to_string(level) + " names no level");
        for (Object* root : levelsCityMode) setActive(root, false);
        // start() returns at once when this is set, so no run begins, this object never becomes
        // the instance and no level start is logged on the way to the menu.
        leftForTheMenu_ = true;
        object().engine().scenes().load(std::string(modes::MainMenuScene));
        return;
    }
    showLevel(levelsCityMode, level);
    Log::debug("playing City level " + std::to_string(level + 1));
    showBalance(coin_bank::balance());
}

void MyCityModeGameManager::start() {
    if (leftForTheMenu_) return;
    const int level = levelIndex();
    // When the level has no marker, spawnPoint keeps the value it already had.
    if (Object* marker = at(levelsStartPosition, level)) spawnPoint = &marker->transform();
    instance = this;
    startRun();
    StartPositionSetter();
    SelectedCar();
    invoke("CarSpecs", kCarSpecsDelaySeconds);
    SetTimer();
    showTime();  // the budget shows before the engine starts the clock
    if (auto* sound = MySoundController::instance) sound->musicVolume = kMusicVolume;
    if (auto* ads = AdManager_KX::Instance) ads->LogLevelStartedEvent(level);
}

void MyCityModeGameManager::onDestroy() {
    DrivingRun::onDestroy();
    // The test keeps a newer manager registered: if another one has taken over the pointer before
    // this object is destroyed, it must not be cleared.
    if (instance == this) instance = nullptr;
}

void MyCityModeGameManager::runEnded(bool won) {
    // Reporting is optional: without an ad manager the end of the run is simply not logged.
    auto* ads = AdManager_KX::Instance;
    if (!ads) return;
    if (won) ads->LogLevelCompleteEvent(levelIndex());
    else ads->LogLevelFailedEvent(levelIndex());
}

void MyCityModeGameManager::Give2XReward() { payDouble(); }

void MyCityModeGameManager::DoubleReward() {
    // The press itself pays nothing; payDouble() runs only when the offer calls the action handed
    // to it here.
    ad_requests::offerReward(RewardAction::of(*this, &MyCityModeGameManager::Give2XReward));
}

void MyCityModeGameManager::SkipLevel() {
    ad_requests::offerReward(RewardAction::of(*this, &MyCityModeGameManager::GiveRewardLevelSkip));
}

void MyCityModeGameManager::advanceLevel() {
    // There is no wrap at the end: from the last level, next equals levelCount(), the index that
    // awake() takes as the City being done. From index 4 it is 5.
    const int next = levelIndex() + 1;
    Prefs::transaction([this, next] {
        Prefs::setInt(keys::CityUnlocks, Prefs::getInt(keys::CityUnlocks) + 1);
        Prefs::setInt(keys::CitySelectedLevel, next);
        clearPaintFlags();
    });
    level_choice::chooseCity(next);
}

void MyCityModeGameManager::nextLevelCityMode() {
    setActive(loadingPanel, true);
    advanceLevel();
    reloadScene(false);
}

void MyCityModeGameManager::GiveRewardLevelSkip() {
    setActive(loadingPanel, true);
    advanceLevel();
    reloadScene(false);
}

void MyCityModeGameManager::Pause() { pauseRun(false); }

void MyCityModeGameManager::Resume() { resumeRun(); }

void MyCityModeGameManager::RetryforPausePanel() {
    setActive(loadingPanel, true);
    // The pause is ended before the reload, a step that Retry() does not have.
    resumeRun();
    reloadScene(true);
    clearPaintFlags();
}

void MyCityModeGameManager::Retry() {
    setActive(loadingPanel, true);
    reloadScene(true);
    clearPaintFlags();
}

void MyCityModeGameManager::Exit() {
    clearPaintFlags();
    exitToMenu();
}

void MyCityModeGameManager::Respawn() {
    // With no MyTriggerScript in the scene the button does nothing.
    if (auto* trigger = object().engine().findFirst<MyTriggerScript>()) trigger->RespawnButton();
}

// Begins the driving phase. start() only set and showed the budget; the countdown itself begins
// here, after the time scale is put back to 1. The wheel that awake() hid returns only if it is
// the chosen control.
void MyCityModeGameManager::MainControlsAnimation() {
    Time::setTimeScale(1);
    object().engine().device().vibrate();
    if (wheelChosen()) setActive(steeringWheel, true);
    growDrivingControls();
    startCountdown();
}

void MyCityModeGameManager::grantPaint(int id) { SetColor(id); }

void MyCityModeGameManager::SetColor(int id) {
    Log::debug("Yaha se Car ka color change krna hai");
    paintCar(id);
}

void MyCityModeGameManager::SelectedCar() {
    // The car is shown first, then rb and car are taken from it. They are plain pointers to that
    // car, so run this again after changing the car; rb is null when there is none.
    showSelectedCar();
    Object* carObject = currentCar();
    rb = carObject ? carObject->getComponent<RigidBody>() : nullptr;
    car = currentController();
}

// Index 0 gets 300, each further level 100 more: index 4 gets 700, and from index 9 on (300 + 900)
// the cap of 1200 holds. An index that names no level leaves currentTime untouched.
void MyCityModeGameManager::SetTimer() {
    const int level = levelIndex();
    if (level < 0 || level >= levelCount()) return;
    currentTime = static_cast<float>(std::min(300 + 100 * level, 1200));
}

void MyCityModeGameManager::ButtonClick() { playButtonClick(); }
