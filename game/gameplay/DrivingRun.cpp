/*
 * Carries one level from set-up to its single end, with phase_ as the shared guard: countHit(),
 * fail() and beginParking() act only while Driving, and Win() until the run has ended. The hits
 * gathered in collisionsCount decide the coins and stars in Win(), and payDouble() later pays from
 * the same count. Pauses and cut-scenes stop the car through holds_, while freezeCar() makes a
 * stop that no resume undoes. A manager calls startRun() before anything plays through
 * audioSource, and selects a car before placing or tuning it.
 */
#include "game/gameplay/DrivingRun.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/Tweens.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/audio/MySoundController.h"
#include "game/gameplay/AdRequests.h"
#include "game/gameplay/LifeScriptforHeart.h"
#include "game/gameplay/MyCityModeGameManager.h"
#include "game/gameplay/MyClassicModeGameManager.h"
#include "game/gameplay/SceneObjects.h"
#include "game/state/CoinBank.h"
#include "game/state/Keys.h"
#include "game/state/Modes.h"
#include "game/state/Stars.h"

using namespace engine;
using scene_objects::at;
using scene_objects::setActive;

namespace {

// The scores in finishScore() stop at three hits and the hearts in countHit() at the third, so a
// different limit means changing both.
constexpr int kHitsToFail = 4;
constexpr Color kStarLit{1.0f, 0.8f, 0.15f, 1};
constexpr Color kStarUnlit{1, 1, 1, 0.2f};

// Raised before use, so the first run gets 1, and 0 marks a run that hasn't started.
std::uint64_t nextRunId = 0;

// The paint colours a reward offers, by "CarColor" id.
const Color kPaints[] = {{0.85f, 0.08f, 0.08f, 1}, {1, 235 / 255.0f, 4 / 255.0f, 1}, {0.1f, 0.3f, 0.9f, 1}};

const char* reasonText(DrivingRun::LoseReason reason) {
    switch (reason) {
        case DrivingRun::LoseReason::Hits: return "Four hits: you are out of hearts.";
        case DrivingRun::LoseReason::Wall: return "You touched a wall.";
        case DrivingRun::LoseReason::Time: return "Time is up!";
        case DrivingRun::LoseReason::Other: break;
    }
    return "";
}

}  // namespace

DrivingRun* DrivingRun::ofMode(int mode) {
    if (mode == modes::Hybrid || mode == modes::Classic) return MyClassicModeGameManager::instance;
    if (mode == modes::City) return MyCityModeGameManager::instance;
    return nullptr;
}

DrivingRun* DrivingRun::ofStoredMode() { return ofMode(Prefs::getInt(keys::SelectedModeIndex)); }

// Looked up from the index on each call, so a new selection applies to the next freeze, hold or
// tuning.
Object* DrivingRun::currentCar() const { return at(cars, currentCarIndex); }

CarController* DrivingRun::currentController() const {
    Object* car = currentCar();
    return car ? car->getComponent<CarController>() : nullptr;
}

// --- Set-up ---

void DrivingRun::startRun() {
    runId_ = ++nextRunId;
    // The steering layout chosen in the menu holds from the first run of a process on.
    if (Prefs::hasKey(keys::DRVControls)) VehicleSettings::current().setMobileController(Prefs::getInt(keys::DRVControls));
    audioSource = &object().addComponent<AudioSource>();
    audioSource->spatialBlend = 0;
    audioSource->playOnAwake = false;
    audioSource->loop = false;
}

// With three cars, a stored 5 logs a warning, writes 0 back and returns 0. An empty list gives 0
// as well, so callers still have to check currentCar() for null.
int DrivingRun::selectedCarIndex() const {
    int index = Prefs::getInt(keys::SelectedCar);
    if (at(cars, index)) return index;
    if (index != 0) {
        Log::warning("\"SelectedCar\" " + std::to_string(index) + " names no car; driving car 0");
        Prefs::setInt(keys::SelectedCar, 0);  // mended once, not on every read
    }
    return 0;
}

void DrivingRun::showSelectedCar() {
    currentCarIndex = selectedCarIndex();
    // All cars go off first, so whichever one the scene had active doesn't stay beside the
    // selected one.
    for (Object* car : cars) setActive(car, false);
    setActive(currentCar(), true);
}

void DrivingRun::placeCarAt(int level) {
    Object* marker = at(levelsStartPosition, level);
    Object* car = currentCar();
    // The list may hold more markers than the mode has levels; a level past the end leaves the car
    // where it is.
    if (!marker || !car || level >= levelCount()) return;
    car->transform().setPosition(marker->transform().position());
    car->transform().setRotation(marker->transform().rotation());
}

// The behaviour override goes into the shared vehicle settings even when there is no controller.
// The speed cap and the cleared gears apply only to the current car.
void DrivingRun::tuneCar(float maxSpeed) {
    auto& settings = VehicleSettings::current();
    settings.overrideBehavior = true;
    settings.behaviorIndex = 0;
    if (CarController* controller = currentController()) {
        controller->gears.clear();  // the controller rebuilds a default table
        controller->maxSpeed = maxSpeed;
    }
}

// Hides first and shows last; the other way round, the loop would turn the wanted level off again.
void DrivingRun::showLevel(const std::vector<Object*>& roots, int level) {
    for (int i = 0; i < levelCount(); ++i) setActive(at(roots, i), false);
    setActive(at(roots, level), true);
}

// The time counted is this object's currentTime even when `timed` is another run, so it must be
// set before the call. The text is written at once instead of waiting for a frame.
void DrivingRun::startCountdown(DrivingRun& timed) {
    timed_ = &timed;
    countingDown_ = true;
    showTime();
}

// --- The end of a run ---

bool DrivingRun::finishScore(int& score) const {
    // Three hits return true with 0 coins by default, which is still a paid finish. Any count
    // outside 0 to 3 returns false and leaves `score` untouched.
    switch (collisionsCount) {
        case 0: score = collisionScore0; return true;
        case 1: score = collisionScore1; return true;
        case 2: score = collisionScore2; return true;
        case 3: score = collisionScore3; return true;
        default: return false;
    }
}

// Works from Driving and from Parking. The phase changes first, so a second call, even one made
// from a step below, pays nothing. runEnded() comes last so that a mode's hook finds the coins and
// stars recorded and the panel requested.
void DrivingRun::Win() {
    if (ended()) return;
    phase_ = Phase::Won;
    if (int s = 0; finishScore(s)) {
        showBalance(coin_bank::credit(s));
        if (finishScoreTmpText) finishScoreTmpText->text = std::to_string(s);
    }
    const int won = stars::forHits(collisionsCount);
    stars::record(modes::selected(), levelIndex(), won);
    showStars(won);
    showSuccess();
    freezeCar();
    ad_requests::showInterstitial();
    runEnded(true);
}

void DrivingRun::showSuccess() { setActive(winPanel, true); }

// Star i lights when i < won: with two stars won, images 0 and 1 light up and image 2 fades. A
// null entry is skipped but still takes its place in the count.
void DrivingRun::showStars(int won) {
    for (std::size_t i = 0; i < winStars.size(); ++i) {
        if (winStars[i]) winStars[i]->color = static_cast<int>(i) < won ? kStarLit : kStarUnlit;
    }
}

void DrivingRun::GameOver() { fail(LoseReason::Other); }

void DrivingRun::fail(LoseReason reason) {
    if (!driving()) return;  // ended already, or parked: a run ends once
    phase_ = Phase::Lost;
    freezeCar();
    // GameOver() arrives with Other, which leaves the line's present text alone.
    if (loseReasonText && reason != LoseReason::Other) loseReasonText->text = reasonText(reason);
    setActive(losePanel, true);
    ad_requests::showInterstitial();
    runEnded(false);
}

// Pays on top of Win(): by default a run without hits gets 3 coins there and 6 here, 9 in all.
// doubled_ is set before the credit, so a repeated call returns false and pays nothing.
bool DrivingRun::payDouble() {
    int s = 0;
    if (phase_ != Phase::Won || doubled_ || !finishScore(s)) return false;
    doubled_ = true;
    doubleCoin = 2 * s;
    showBalance(coin_bank::credit(doubleCoin));
    if (finishScoreTmpText) finishScoreTmpText->text = std::to_string(doubleCoin);
    return true;
}

// The colour is stored even when the current car has no paint entry to recolour.
void DrivingRun::paintCar(int id) {
    if (id < 0 || id > 2) return;
    Prefs::setInt(keys::CarColor, id);
    // A negative index becomes a huge unsigned number here and fails the size check below.
    const auto car = static_cast<std::size_t>(currentCarIndex);
    if (car < carPaints.size() && carPaints[car]) carPaints[car]->color = kPaints[id];
}

void DrivingRun::offerPaint(int id) {
    // flags, grants and kPaints share one order, 0 to 2. The third flag is named GreenColor but
    // goes with the blue paint.
    static constexpr std::string_view flags[] = {keys::RedColor, keys::YellowColor, keys::GreenColor};
    static constexpr void (DrivingRun::*grants[])() = {&DrivingRun::grantRed, &DrivingRun::grantYellow,
                                                      &DrivingRun::grantBlue};
    if (id < 0 || id > 2 || Prefs::getInt(flags[id]) != 0) return;
    // Raises one flag and lowers the other two together. After a red offer a second red one is
    // ignored, while a yellow one goes through and lowers the red flag.
    Prefs::transaction([id] {
        for (int i = 0; i < 3; ++i) Prefs::setInt(flags[i], i == id ? 1 : 0);
    });
    ad_requests::offerReward(RewardAction::of(*this, grants[id]));
}

void DrivingRun::clearPaintFlags() {
    Prefs::transaction([] {
        Prefs::setInt(keys::RedColor, 0);
        Prefs::setInt(keys::YellowColor, 0);
        Prefs::setInt(keys::GreenColor, 0);
    });
}

// --- While driving ---

void DrivingRun::showTurn(bool left, bool shown) { setActive(left ? turnLeft : turnRight, shown); }

bool DrivingRun::beginParking() {
    if (!driving()) return false;
    // Leaving Driving shuts out further hits and failures and stops the countdown, while Win()
    // still works from Parking.
    phase_ = Phase::Parking;
    freezeCar();
    setActive(drvCam, false);
    setActive(drvControls, false);
    setActive(drvCanvasObjectsContainer, false);
    setActive(gameplayAllControls, false);
    setActive(steeringWheel, false);
    setActive(at(confettiParticles, levelIndex()), true);
    scene_objects::play(audioSource, cheeringCrowed);
    return true;
}

void DrivingRun::countHit() {
    // Contacts after the park or the end change neither this run's count nor the stored total.
    if (!driving()) return;
    const int hits = ++collisionsCount;
    Prefs::setInt(keys::TotalCollisions, Prefs::getInt(keys::TotalCollisions) + 1);
    if (collisionSound) collisionSound->play();
    // Hits one to three each put out a heart; the fourth has none left and fails the run below.
    if (auto* hearts = LifeScriptforHeart::instance) {
        if (hits == 1) setActive(hearts->redHeart1, false);
        if (hits == 2) setActive(hearts->redHeart2, false);
        if (hits == 3) setActive(hearts->redHeart3, false);
    }
    if (hits >= kHitsToFail) fail(LoseReason::Hits);
}

void DrivingRun::praise(int which) {
    const AudioClip* clips[] = {goodJob, excellent, wow};
    // The range check keeps an unknown number from reading past the three clips.
    if (which >= 0 && which < 3) scene_objects::play(audioSource, clips[which]);
}

void DrivingRun::showBalance(int coins) {
    if (coinText) coinText->text = std::to_string(coins);
}

void DrivingRun::update() {
    if (!countingDown_) return;
    if (!timed_->driving()) {
        countingDown_ = false;  // the run has ended, or the car has parked: a won run never fails by time
        return;
    }
    // Checked apart from the time scale, because the game clock can run while the pause menu is
    // open.
    if (timed_->paused()) return;
    currentTime -= Time::deltaTime();
    // The time is set to exactly 0 and shown before the failure, so the display ends on 00:00.
    // Counting is switched off first, so the next frame can't fail the run again.
    if (currentTime <= 0) {
        currentTime = 0;
        countingDown_ = false;
        showTime();
        timed_->fail(LoseReason::Time);
        return;
    }
    showTime();
}

// Both parts round down: 125.7 s reads 02:05, and the last 0.9 s already reads 00:00 while the run
// goes on. Minutes don't roll over into hours, so 3600 s reads 60:00.
void DrivingRun::showTime() {
    if (!countDown) return;
    const float t = std::max(currentTime, 0.0f);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(std::floor(t / 60)),
                  static_cast<int>(std::floor(std::fmod(t, 60.0f))));
    countDown->text = text;
}

void DrivingRun::onDestroy() { countingDown_ = false; }

// --- The car ---

void DrivingRun::freezeCar() {
    Object* car = currentCar();
    if (auto* body = car ? car->getComponent<RigidBody>() : nullptr) body->setKinematic(true);
    wasKinematic_ = true;  // a run that ends while the car is held stays frozen on resume
}

// Only the step between no hold and some hold touches the body. If holds_ goes 0, 1 (pause), 3
// (cut-scene too), 2 (pause over), 0, the motion is saved at the first change and given back at
// the last.
void DrivingRun::holdCar(Hold why, bool hold) {
    const unsigned before = holds_;
    const auto bit = static_cast<unsigned>(why);
    holds_ = hold ? holds_ | bit : holds_ & ~bit;
    Object* car = currentCar();
    auto* body = car ? car->getComponent<RigidBody>() : nullptr;
    if (!body || (before != 0) == (holds_ != 0)) return;
    if (holds_ != 0) {
        wasKinematic_ = body->isKinematic();  // a finished run stays frozen
        // Speed and spin are read before the body turns kinematic and given back only after it has
        // been released.
        heldVelocity_ = body->velocity();
        heldSpin_ = body->angularVelocity();
        body->setKinematic(true);
    } else if (!wasKinematic_) {
        body->setKinematic(false);
        // The car drives on as it was when the hold came.
        body->setVelocity(heldVelocity_);
        body->setAngularVelocity(heldSpin_);
    }
}

// --- Operations every mode binds ---

const Operations& DrivingRun::operations() const {
    using R = DrivingRun;
    // Built on the first call and then shared by all runs. A pointer to a virtual method calls the
    // manager's own override, so this one list serves every mode.
    static const auto ops = Operations::of<R>({
        {"Win", &R::Win},
        {"GameOver", &R::GameOver},
        {"Pause", &R::Pause},
        {"Resume", &R::Resume},
        {"Retry", &R::Retry},
        {"RetryforPausePanel", &R::RetryforPausePanel},
        {"SkipLevel", &R::SkipLevel},
        {"GiveRewardLevelSkip", &R::GiveRewardLevelSkip},
        {"DoubleReward", &R::DoubleReward},
        {"Give2XReward", &R::Give2XReward},
        {"Exit", &R::Exit},
        {"MainControlsAnimation", &R::MainControlsAnimation},
        {"GearReverseValueChange", &R::GearReverseValueChange},
        {"StartPositionSetter", &R::StartPositionSetter},
        {"SelectedCar", &R::SelectedCar},
        {"SetTimer", &R::SetTimer},
        {"CarSpecs", &R::CarSpecs},
        {"SetCarColorToRedOnReward", &R::SetCarColorToRedOnReward},
        {"SetCarColorToYellowOnReward", &R::SetCarColorToYellowOnReward},
        {"SetCarColorToBlueOnReward", &R::SetCarColorToBlueOnReward},
    });
    return ops;
}

void DrivingRun::GearReverseValueChange() {
    if (!gear) return;
    float v = gear->value();
    // Exactly 0 means drive and anything above it reverse; a value below 0 leaves both badges as
    // they are.
    if (v == 0) {
        setActive(gearReverseImg, false);
        setActive(gearDriveImg, true);
    } else if (v > 0) {
        setActive(gearReverseImg, true);
        setActive(gearDriveImg, false);
    }
}

// Needs a filled gear table: after tuneCar() has cleared it, this does nothing until the
// controller has rebuilt it.
void DrivingRun::CarSpecs() {
    CarController* controller = currentController();
    if (controller && !controller->gears.empty()) controller->gears.front().maxRatio = 10;
}

void DrivingRun::SetTrue(Object* target) { setActive(target, true); }

void DrivingRun::SetFalse(Object* target) { setActive(target, false); }

void DrivingRun::playButtonClick() {
    if (auto* sound = MySoundController::instance) sound->PlaySound("ButtonClick", true);
}

// --- Pause, reloads and the way out ---

void DrivingRun::pauseRun(bool stopClock) {
    // The car and the countdown are stopped by the hold and paused_, so a mode can pause with the
    // clock still running.
    if (stopClock) Time::setTimeScale(0);
    setActive(PauseMenu, true);
    paused_ = true;
    // The interstitial panel runs the clock while it is open; the car waits where it is
    // so that nothing can end the run behind the pause menu.
    holdCar(Hold::Pause, true);
    ad_requests::showInterstitial();
}

// The clock goes back to 1 whether or not the pause had stopped it. Only the pause's hold is
// released, so a car also held by a cut-scene stays still.
void DrivingRun::resumeRun() {
    if (auto* listener = object().engine().findFirst<AudioListener>()) listener->setEnabled(true);
    setActive(PauseMenu, false);
    paused_ = false;
    holdCar(Hold::Pause, false);
    Time::setTimeScale(1);
}

void DrivingRun::reloadScene(bool synchronously) {
    auto& scenes = object().engine().scenes();
    if (synchronously) scenes.load(scenes.activeName());
    else scenes.loadAsync(scenes.activeName());
}

void DrivingRun::exitToMenu() {
    setActive(loadingPanel, true);
    // A pause may have left the time scale at 0.
    Time::setTimeScale(1);
    object().engine().scenes().loadAsync(std::string(modes::MainMenuScene));
    ad_requests::showInterstitial();
}

// Both groups grow to full scale from the same moment, the second taking twice as long as the
// first.
void DrivingRun::growDrivingControls() {
    setActive(startKillEngineBtn, false);
    if (drvCanvasObjectsContainer) Tweens::scale(*drvCanvasObjectsContainer, Vec3::one(), 0.5f, Ease::InQuad);
    if (gameplayAllControls) Tweens::scale(*gameplayAllControls, Vec3::one(), 1.0f, Ease::InQuad);
}
