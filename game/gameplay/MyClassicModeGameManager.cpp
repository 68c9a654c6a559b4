/*
 * Runs one Classic level and also carries the Hybrid story, whose own manager is laid over it. On
 * awake it resolves the level for the stored mode, tunes the car and, in Hybrid, lets the story
 * manager adjust the result; start then sets the sky, begins the run, places the car and shows the
 * early tutorials. From then on story_ decides the route: when set, playing on or again goes to
 * the story manager, otherwise to the methods here.
 */
#include "game/gameplay/MyClassicModeGameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/RenderSettings.h"
#include "game/audio/MySoundController.h"
#include "game/gameplay/AdRequests.h"
#include "game/gameplay/MyHybridModeGameManager.h"
#include "game/gameplay/SceneObjects.h"
#include "game/state/CoinBank.h"
#include "game/state/Keys.h"
#include "game/state/LevelChoice.h"
#include "game/state/Modes.h"

using namespace engine;
using scene_objects::at;
using scene_objects::setActive;

namespace {

constexpr float kTunedMaxSpeed = 50;
constexpr float kMusicVolume = 0.4f;
constexpr float kNightAmbient = 75.0f / 255.0f;  // 0.29411766

int& storedLevelIndex() { return MyUiControllerLevelFields::currentLevel; }

// Which stage of the car-reward display a win at level index n shows; -1 for the
// plain win panel.
int carRewardStage(int n) {
    // Even indices from 2 step through the stages 1, 2, 3, 0, so 10 gives 1 and 16 gives 0. The
    // last entry breaks the step: stage 3 comes at 29, right after stage 2 at 28.
    switch (n) {
        case 2: case 10: case 18: case 26: return 1;
        case 4: case 12: case 20: case 28: return 2;
        case 6: case 14: case 22: case 29: return 3;
        case 8: case 16: case 24: return 0;
        default: return -1;
    }
}

}  // namespace

const Operations& MyClassicModeGameManager::operations() const {
    using M = MyClassicModeGameManager;
    static const auto ops = Operations::of<M>(DrivingRun::operations(), {
        {"nextLevel", &M::nextLevel},
        {"PlayButtonClick", &M::PlayButtonClick},
        {"PrivacyLink", &M::PrivacyLink},
    });
    return ops;
}

int MyClassicModeGameManager::levelIndex() const { return storedLevelIndex(); }

int MyClassicModeGameManager::levelCount() const { return level_choice::kClassicLevelCount; }

Object* MyClassicModeGameManager::levelRoot() const { return at(levels, levelIndex()); }

void MyClassicModeGameManager::awake() {
    // The privacy notice shows on the first visit only.
    bool seen = Prefs::hasKey(keys::Privacy);
    // Stored as soon as the notice is due to show, so it counts as seen whatever the player does
    // with it.
    if (!seen) Prefs::setInt(keys::Privacy, 1);
    setActive(PrivacyPanel, !seen);

    // Only a missing key is filled in, so a car chosen earlier is kept.
    if (!Prefs::hasKey(keys::SelectedCar)) Prefs::setInt(keys::SelectedCar, 0);
    currentCarIndex = selectedCarIndex();

    int mode = modes::selected();
    // In any other mode set-up ends here: no level is shown, the car is not tuned and story_ stays
    // null. The notice and the car index above are handled in every mode.
    if (mode != modes::Hybrid && mode != modes::Classic) return;

    int level = mode == modes::Hybrid ? level_choice::resolveStory() : level_choice::resolveClassic();
    showLevel(levels, level);
    Log::debug("playing Classic level " + std::to_string(level + 1));

    showBalance(coin_bank::balance());
    tuneCar(kTunedMaxSpeed);

    // The story's rules come after these, whatever order the scene created the two in.
    if (mode == modes::Hybrid && storyManager) {
        // Set only in Hybrid, so a storyManager wired into the scene has no say over a Classic
        // run.
        story_ = storyManager;
        story_->setUpChapter(*this);
    }
}

void MyClassicModeGameManager::start() {
    instance = this;
    Time::setTimeScale(1);

    int n = levelIndex();
    auto& look = RenderSettings::of(object().engine());
    // The seventh and eighth levels are dark: dim grey ambient light and no directional light. The
    // other levels set the skybox alone and leave both lights as the scene has them.
    if (n == 6 || n == 7) {
        look.skybox = newSkybox;
        look.ambientLight = {kNightAmbient, kNightAmbient, kNightAmbient, 1};
        setActive(directionalLight, false);
    } else {
        look.skybox = oldSkybox;
    }

    startRun();
    if (auto* sound = MySoundController::instance) sound->musicVolume = kMusicVolume;

    StartPositionSetter();
    SelectedCar();

    if (n == 0) {
        setActive(Level1Tutorial, true);
        setActive(Level1TutorialHand, true);
    } else if (n == 1) {
        setActive(Level2Tutorial, true);
        setActive(Level2TutorialHand, true);
    } else if (n == 2) {
        setActive(Level3Tutorial, true);
        setActive(Level3TutorialHand, true);
    }
}

void MyClassicModeGameManager::onDestroy() {
    DrivingRun::onDestroy();
    if (instance == this) instance = nullptr;
}

void MyClassicModeGameManager::playNext() {
    if (story_) story_->nextLevel();
    else nextLevel();
}

void MyClassicModeGameManager::playAgain() {
    if (story_) story_->Retry();
    else Retry();
}

void MyClassicModeGameManager::showSuccess() {
    // A finish score of 150 writes 300. When finishScore() returns false the text keeps what it
    // had.
    if (int s = 0; finishScore(s) && finish2xScoreText) finish2xScoreText->text = std::to_string(2 * s);
    int stage = carRewardStage(levelIndex());
    // A win at a reward level still gets the plain panel if the scene has no onComReward.
    if (stage >= 0 && onComReward) {
        onComReward->object().setActive(true);
        onComReward->GiveCarReward(stage);
    } else {
        setActive(winPanel, true);
    }
}

void MyClassicModeGameManager::Give2XReward() { payDouble(); }

void MyClassicModeGameManager::DoubleReward() {
    ad_requests::offerReward(RewardAction::of(*this, &MyClassicModeGameManager::Give2XReward));
}

void MyClassicModeGameManager::SkipLevel() {
    ad_requests::offerReward(RewardAction::of(*this, &MyClassicModeGameManager::GiveRewardLevelSkip));
}

// Moves on by one level and returns true if that ran past the end: from index 4 it stores 5 and
// returns false, from levelCount() - 1 it stores 0 and returns true. Both keys are written in one
// transaction, and the level choice is updated after it.
bool MyClassicModeGameManager::advanceLevel() {
    int n = levelIndex() + 1;
    bool wrapped = n >= levelCount();
    if (wrapped) n = 0;
    Prefs::transaction([n] {
        Prefs::setInt(keys::Unlocks, Prefs::getInt(keys::Unlocks) + 1);
        Prefs::setInt(keys::CurrentLevel, n);
    });
    level_choice::chooseClassic(n);
    return wrapped;
}

void MyClassicModeGameManager::nextLevel() {
    setActive(loadingPanel, true);
    bool wrapped = advanceLevel();
    // The flag is true only when the last level has just led back to the first.
    reloadScene(wrapped);
    clearPaintFlags();
}

// Advances as nextLevel() does, but ignores the wrap result and leaves the paint flags alone.
void MyClassicModeGameManager::GiveRewardLevelSkip() {
    setActive(loadingPanel, true);
    advanceLevel();
    reloadScene(false);
}

void MyClassicModeGameManager::Pause() { pauseRun(true); }

void MyClassicModeGameManager::Resume() { resumeRun(); }

void MyClassicModeGameManager::RetryforPausePanel() {
    setActive(loadingPanel, true);
    // Called while the run is paused, so the pause is lifted before the reload is asked for.
    resumeRun();
    reloadScene(true);
}

void MyClassicModeGameManager::Retry() {
    setActive(loadingPanel, true);
    reloadScene(false);
}

void MyClassicModeGameManager::Exit() { exitToMenu(); }

// Does not touch the time scale, which start() has already set to 1, and starts no countdown.
void MyClassicModeGameManager::MainControlsAnimation() {
    object().engine().device().vibrate();
    growDrivingControls();
}

// Gives 60 for each level up to and including this one: index 0 gets 60, index 4 gets 300, and
// from index 9 on the cap of 600 holds. An index out of range leaves currentTime as it was.
void MyClassicModeGameManager::SetTimer() {
    int n = levelIndex();
    if (n < 0 || n >= levelCount()) return;
    currentTime = static_cast<float>(std::min(60 * (n + 1), 600));
}

void MyClassicModeGameManager::PlayButtonClick() { playButtonClick(); }

void MyClassicModeGameManager::PrivacyLink() { object().engine().device().openUrl(privacyPolicyUrl); }
