#include "game/gameplay/MyClassicModeGameManager.h"

#include "engine/anim/Tweens.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/audio/MySoundController.h"
#include "game/gameplay/AdRequests.h"
#include "game/gameplay/SceneObjects.h"
#include "game/state/CoinBank.h"
#include "game/state/Keys.h"
#include "game/state/LevelChoice.h"
#include "game/state/Modes.h"

using namespace engine;
using scene_objects::at;
using scene_objects::setActive;

namespace {

constexpr int kLevelCount = level_choice::kClassicLevelCount;
constexpr float kTunedMaxSpeed = 50;
constexpr float kMusicVolume = 0.4f;
constexpr float kNightAmbient = 75.0f / 255.0f;  // 0.29411766

int& levelIndex() { return MyUiControllerLevelFields::currentLevel; }

void addInt(std::string_view key, int amount) { Prefs::setInt(key, Prefs::getInt(key) + amount); }

// Which stage of the car-reward display a win at level index n shows; -1 for the
// plain win panel.
int carRewardStage(int n) {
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
    static const auto ops = Operations::of<M>({
        {"Win", &M::Win},
        {"GameOver", &M::GameOver},
        {"Pause", &M::Pause},
        {"Resume", &M::Resume},
        {"Retry", &M::Retry},
        {"RetryforPausePanel", &M::RetryforPausePanel},
        {"nextLevel", &M::nextLevel},
        {"SkipLevel", &M::SkipLevel},
        {"GiveRewardLevelSkip", &M::GiveRewardLevelSkip},
        {"DoubleReward", &M::DoubleReward},
        {"Give2XReward", &M::Give2XReward},
        {"Exit", &M::Exit},
        {"MainControlsAnimation", &M::MainControlsAnimation},
        {"GearReverseValueChange", &M::GearReverseValueChange},
        {"StartPositionSetter", &M::StartPositionSetter},
        {"SelectedCar", &M::SelectedCar},
        {"SetTimer", &M::SetTimer},
        {"CarSpecs", &M::CarSpecs},
        {"PlayButtonClick", &M::PlayButtonClick},
        {"PrivacyLink", &M::PrivacyLink},
    });
    return ops;
}

void MyClassicModeGameManager::awake() {
    // The privacy notice shows on the first visit only.
    bool seen = Prefs::hasKey(keys::Privacy);
    if (!seen) Prefs::setInt(keys::Privacy, 1);
    setActive(PrivacyPanel, !seen);

    if (!Prefs::hasKey(keys::SelectedCar)) Prefs::setInt(keys::SelectedCar, 0);
    currentCarIndex = selectedCarIndex();

    int mode = Prefs::getInt(keys::SelectedModeIndex);
    if (mode != modes::Hybrid && mode != modes::Classic) return;

    for (int i = 0; i < kLevelCount; ++i) setActive(at(levels, i), false);
    int level = level_choice::resolveClassic();
    setActive(at(levels, level), true);
    Log::debug("playing Classic level " + std::to_string(level + 1));

    if (coinText) coinText->text = std::to_string(coin_bank::balance());

    Object* car = currentCar();
    carController = car ? car->getComponent<CarController>() : nullptr;
    auto& settings = VehicleSettings::current();
    settings.overrideBehavior = true;
    settings.behaviorIndex = 0;
    if (carController) {
        carController->gears.clear();  // the controller rebuilds a default table
        carController->maxSpeed = kTunedMaxSpeed;
    }
}

void MyClassicModeGameManager::start() {
    instance = this;
    Time::setTimeScale(1);

    int n = levelIndex();
    auto& look = RenderSettings::of(object().engine());
    if (n == 6 || n == 7) {
        look.skybox = newSkybox;
        look.ambientLight = {kNightAmbient, kNightAmbient, kNightAmbient, 1};
        setActive(directionalLight, false);
    } else {
        look.skybox = oldSkybox;
    }

    audioSource = &object().addComponent<AudioSource>();
    audioSource->spatialBlend = 0;
    audioSource->playOnAwake = false;
    audioSource->loop = false;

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
    if (instance == this) instance = nullptr;
}

int MyClassicModeGameManager::selectedCarIndex() const {
    int index = Prefs::getInt(keys::SelectedCar);
    return at(cars, index) ? index : 0;
}

Object* MyClassicModeGameManager::currentCar() const { return at(cars, currentCarIndex); }

void MyClassicModeGameManager::freezeCar() {
    Object* car = currentCar();
    if (auto* body = car ? car->getComponent<RigidBody>() : nullptr) body->setKinematic(true);
    wasKinematic_ = true;  // a run that ends while the car is held stays frozen on resume
}

void MyClassicModeGameManager::holdCar(bool hold) {
    Object* car = currentCar();
    auto* body = car ? car->getComponent<RigidBody>() : nullptr;
    if (!body || hold == holdingCar_) return;
    holdingCar_ = hold;
    if (hold) {
        wasKinematic_ = body->isKinematic();  // a finished run stays frozen
        body->setKinematic(true);
    } else if (!wasKinematic_) {
        body->setKinematic(false);
    }
}

bool MyClassicModeGameManager::finishScore(int& score) const {
    switch (collisionsCount) {
        case 0: score = collisionScore0; return true;
        case 1: score = collisionScore1; return true;
        case 2: score = collisionScore2; return true;
        case 3: score = collisionScore3; return true;
        default: return false;
    }
}

void MyClassicModeGameManager::Win() {
    if (int s = 0; finishScore(s)) {
        coin_bank::credit(s);
        if (finish2xScoreText) finish2xScoreText->text = std::to_string(2 * s);
        if (finishScoreTmpText) finishScoreTmpText->text = std::to_string(s);
    }
    int stage = carRewardStage(levelIndex());
    if (stage >= 0 && onComReward) {
        onComReward->object().setActive(true);
        onComReward->GiveCarReward(stage);
    } else {
        setActive(winPanel, true);
    }
    freezeCar();
    ad_requests::showInterstitial();
}

void MyClassicModeGameManager::GameOver() {
    freezeCar();
    setActive(losePanel, true);
    ad_requests::showInterstitial();
}

void MyClassicModeGameManager::Give2XReward() {
    int s = 0;
    if (!finishScore(s)) return;
    doubleCoin = 2 * s;
    coin_bank::credit(doubleCoin);
    if (finishScoreTmpText) finishScoreTmpText->text = std::to_string(doubleCoin);
}

void MyClassicModeGameManager::DoubleReward() {
    ad_requests::offerReward(RewardAction::of(*this, &MyClassicModeGameManager::Give2XReward));
}

void MyClassicModeGameManager::SkipLevel() {
    ad_requests::offerReward(RewardAction::of(*this, &MyClassicModeGameManager::GiveRewardLevelSkip));
}

bool MyClassicModeGameManager::advanceLevel() {
    addInt(keys::Unlocks, 1);
    int n = levelIndex() + 1;
    bool wrapped = n >= kLevelCount;
    if (wrapped) n = 0;
    level_choice::chooseClassic(n);
    Prefs::setInt(keys::CurrentLevel, n);
    return wrapped;
}

void MyClassicModeGameManager::reloadScene(bool synchronously) {
    auto& scenes = object().engine().scenes();
    if (synchronously) scenes.load(scenes.activeName());
    else scenes.loadAsync(scenes.activeName());
}

void MyClassicModeGameManager::nextLevel() {
    setActive(loadingPanel, true);
    bool wrapped = advanceLevel();
    reloadScene(wrapped);
    Prefs::setInt(keys::RedColor, 0);
    Prefs::setInt(keys::YellowColor, 0);
    Prefs::setInt(keys::GreenColor, 0);
}

void MyClassicModeGameManager::GiveRewardLevelSkip() {
    setActive(loadingPanel, true);
    advanceLevel();
    reloadScene(false);
}

void MyClassicModeGameManager::Pause() {
    Time::setTimeScale(0);
    setActive(PauseMenu, true);
    // The interstitial panel runs the clock while it is open; the car waits where it is
    // so that nothing can end the run behind the pause menu.
    holdCar(true);
    ad_requests::showInterstitial();
}

void MyClassicModeGameManager::Resume() {
    if (auto* listener = object().engine().findFirst<AudioListener>()) listener->setEnabled(true);
    setActive(PauseMenu, false);
    holdCar(false);
    Time::setTimeScale(1);
}

void MyClassicModeGameManager::RetryforPausePanel() {
    setActive(loadingPanel, true);
    if (auto* listener = object().engine().findFirst<AudioListener>()) listener->setEnabled(true);
    setActive(PauseMenu, false);
    Time::setTimeScale(1);
    reloadScene(true);
}

void MyClassicModeGameManager::Retry() {
    setActive(loadingPanel, true);
    reloadScene(false);
}

void MyClassicModeGameManager::Exit() {
    setActive(loadingPanel, true);
    Time::setTimeScale(1);
    object().engine().scenes().loadAsync(std::string(modes::MainMenuScene));
    ad_requests::showInterstitial();
}

void MyClassicModeGameManager::MainControlsAnimation() {
    object().engine().device().vibrate();
    setActive(startKillEngineBtn, false);
    if (drvCanvasObjectsContainer) Tweens::scale(*drvCanvasObjectsContainer, Vec3::one(), 0.5f, Ease::InQuad);
    if (gameplayAllControls) Tweens::scale(*gameplayAllControls, Vec3::one(), 1.0f, Ease::InQuad);
}

void MyClassicModeGameManager::GearReverseValueChange() {
    if (!gear) return;
    float v = gear->value();
    if (v == 0) {
        setActive(gearReverseImg, false);
        setActive(gearDriveImg, true);
    } else if (v > 0) {
        setActive(gearReverseImg, true);
        setActive(gearDriveImg, false);
    }
}

void MyClassicModeGameManager::StartPositionSetter() {
    Object* marker = at(levelsStartPosition, levelIndex());
    Object* car = currentCar();
    if (!marker || !car || levelIndex() >= kLevelCount) return;
    car->transform().setPosition(marker->transform().position());
    car->transform().setRotation(marker->transform().rotation());
}

void MyClassicModeGameManager::SelectedCar() {
    currentCarIndex = selectedCarIndex();
    for (Object* car : cars) setActive(car, false);
    setActive(currentCar(), true);
}

void MyClassicModeGameManager::SetTimer() {
    int n = levelIndex();
    if (n < 0 || n >= kLevelCount) return;
    currentTime = static_cast<float>(std::min(60 * (n + 1), 600));
}

void MyClassicModeGameManager::CarSpecs() {
    if (carController && !carController->gears.empty()) carController->gears.front().maxRatio = 10;
}

void MyClassicModeGameManager::PlayButtonClick() {
    if (auto* sound = MySoundController::instance) sound->PlaySound("ButtonClick", true);
}

void MyClassicModeGameManager::PrivacyLink() { object().engine().device().openUrl(privacyPolicyUrl); }

void MyClassicModeGameManager::SetTrue(Object* target) { setActive(target, true); }

void MyClassicModeGameManager::SetFalse(Object* target) { setActive(target, false); }
