/*
 * Lays the story's rules over a run that the Classic manager plays. setUpChapter stores that run
 * in run_, tunes the car, sets the time budget and starts the countdown; it has to come before
 * start(), which leaves the sky alone while run_ is null. Winning, losing, pausing, resuming and
 * the double payment are passed on to run_ and do nothing without it. Moving on saves the progress
 * first, then reloads the scene for the next chapter or loads the City.
 */
#include "game/gameplay/MyHybridModeGameManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/gameplay/AdRequests.h"
#include "game/gameplay/MyClassicModeGameManager.h"
#include "game/gameplay/SceneObjects.h"
#include "game/state/Keys.h"
#include "game/state/LevelChoice.h"
#include "game/state/Modes.h"

using namespace engine;
using scene_objects::at;
using scene_objects::setActive;

namespace {

// The story's car: slower and heavier than the Classic one.
constexpr float kMaxSpeed = 30;
constexpr float kMaxEngineTorque = 400;
constexpr float kMaxEngineTorqueAtRPM = 800;
constexpr int kBehaviorPreset = 3;
constexpr int kBudgetPerChapterSeconds = 60;
constexpr int kLongestBudgetSeconds = 600;
constexpr float kNightAmbient = 75.0f / 255.0f;

int& storedLevelIndex() { return MyUiControllerLevelFields::currentLevel; }

}  // namespace

const Operations& MyHybridModeGameManager::operations() const {
    using M = MyHybridModeGameManager;
    static const auto ops = Operations::of<M>(DrivingRun::operations(), {
        {"nextLevel", &M::nextLevel},
        {"PlayButtonClick", &M::PlayButtonClick},
    });
    return ops;
}

int MyHybridModeGameManager::levelIndex() const { return storedLevelIndex(); }

int MyHybridModeGameManager::levelCount() const { return level_choice::kClassicLevelCount; }

Object* MyHybridModeGameManager::levelRoot() const { return at(levels, levelIndex()); }

DrivingRun* MyHybridModeGameManager::playedRun() const { return run_; }

// --- Set-up ---

void MyHybridModeGameManager::setUpChapter(MyClassicModeGameManager& run) {
    run_ = &run;
    currentCarIndex = selectedCarIndex();
    tuneForTheStory();
    // The budget is set before the countdown starts below, so the count begins from this chapter's
    // time and not from an older value of currentTime.
    SetTimer();
    Log::debug("Current Time is: " + std::to_string(static_cast<int>(currentTime)));
    startCountdown(run);
}

void MyHybridModeGameManager::tuneForTheStory() {
    auto& settings = VehicleSettings::current();
    settings.overrideBehavior = true;
    settings.behaviorIndex = kBehaviorPreset;
    if (CarController* controller = currentController()) {
        // The gear table the Classic set-up cleared is rebuilt for this top speed.
        controller->maxSpeed = kMaxSpeed;
        controller->maxEngineTorque = kMaxEngineTorque;
        controller->maxEngineTorqueAtRPM = kMaxEngineTorqueAtRPM;
    }
}

void MyHybridModeGameManager::start() {
    instance = this;
    if (!run_) return;
    const int n = levelIndex();
    auto& look = RenderSettings::of(object().engine());
    // The index counts from 0, so 6 and 7 are chapters 7 and 8. Their ambient light is an even
    // grey of 75/255, about 0.29; the other chapters change only the skybox and keep the ambient
    // light they find.
    if (n == 6 || n == 7) {
        look.skybox = newSkybox;
        look.ambientLight = {kNightAmbient, kNightAmbient, kNightAmbient, 1};
    } else {
        look.skybox = oldSkybox;
    }
}

void MyHybridModeGameManager::onDestroy() {
    DrivingRun::onDestroy();
    // Cleared only while it still points here, so a manager that has since taken the slot is not
    // wiped out by the old one's destruction.
    if (instance == this) instance = nullptr;
}

void MyHybridModeGameManager::SetTimer() {
    const int n = levelIndex();
    // An index outside the chapters leaves currentTime as it was.
    if (n < 0 || n >= levelCount()) return;
    // One more minute per chapter up to ten: index 0 gives 60 s, index 4 gives 300 s, index 9
    // reaches 600 s, and index 29 would give 1800 s but is held at 600 s.
    currentTime = static_cast<float>(std::min(kBudgetPerChapterSeconds * (n + 1), kLongestBudgetSeconds));
}

// --- The run played ---

void MyHybridModeGameManager::Win() {
    if (run_) run_->Win();
}

void MyHybridModeGameManager::GameOver() {
    if (run_) run_->GameOver();
}

void MyHybridModeGameManager::Pause() {
    if (run_) run_->Pause();
}

void MyHybridModeGameManager::Resume() {
    if (run_) run_->Resume();
}

void MyHybridModeGameManager::DoubleReward() {
    ad_requests::offerReward(RewardAction::of(*this, &MyHybridModeGameManager::Give2XReward));
}

// Twice the coins the run paid for its hits, once per won run.
void MyHybridModeGameManager::Give2XReward() {
    if (run_) run_->payDouble();
}

// --- The chapters ---

bool MyHybridModeGameManager::advanceChapter() {
    const int next = levelIndex() + 1;
    const bool more = next < levelCount();
    Prefs::transaction([next, more] {
        Prefs::setInt(keys::Unlocks, Prefs::getInt(keys::Unlocks) + 1);
        // The maximum keeps a replayed early chapter from lowering the progress: finishing index 4
        // with 9 stored leaves 9, while finishing index 9 raises it to 10. "Unlocks" above has no
        // such guard and grows on every advance, replays and skips included.
        Prefs::setInt(keys::HybridUnlocks, std::max(Prefs::getInt(keys::HybridUnlocks), next));
        // After the last chapter SelectedLevel is left untouched and only the mode changes, so no
        // index past the end is stored as the level to continue with.
        if (more) Prefs::setInt(keys::SelectedLevel, next);
        else Prefs::setInt(keys::SelectedModeIndex, modes::City);
        clearPaintFlags();
    });
    if (more) level_choice::chooseClassic(next);
    return more;
}

void MyHybridModeGameManager::handOverToCity() {
    level_choice::chooseCity(0);
    object().engine().scenes().load(std::string(modes::CityScene));
}

void MyHybridModeGameManager::nextLevel() {
    setActive(loadingPanel, true);
    if (advanceChapter()) reloadScene(false);
    else handOverToCity();
}

void MyHybridModeGameManager::SkipLevel() {
    ad_requests::offerReward(RewardAction::of(*this, &MyHybridModeGameManager::GiveRewardLevelSkip));
}

// Skipping the last chapter finishes the story as winning it does.
void MyHybridModeGameManager::GiveRewardLevelSkip() { nextLevel(); }

void MyHybridModeGameManager::Retry() {
    setActive(loadingPanel, true);
    reloadScene(false);
    clearPaintFlags();
}

void MyHybridModeGameManager::RetryforPausePanel() {
    if (run_) run_->RetryforPausePanel();
    clearPaintFlags();
}

void MyHybridModeGameManager::Exit() {
    clearPaintFlags();
    exitToMenu();
}

// The driving controls grow in; unlike Classic's, the device does not vibrate.
void MyHybridModeGameManager::MainControlsAnimation() { growDrivingControls(); }

// --- Paint and sound ---

void MyHybridModeGameManager::SetColor(int id) {
    Log::debug("Yaha pe Car ka color change krna hai");
    paintCar(id);
}

void MyHybridModeGameManager::PlayButtonClick() { playButtonClick(); }
