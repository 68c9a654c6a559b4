#pragma once
// One run of a driving level, as every mode plays it: the selected car placed, tuned and
// held, the driving screen's widgets and clips, turn arrows, the park sequence, the hit
// count and the coins it earns, the pause that holds the car, an optional countdown, and
// the run's one end in success or failure, then a reload or the way out.
//
// Each mode's gameplay manager is a DrivingRun and adds its own set-up, panels and
// progress keys; the wired fields below keep the names the scenes and tests use, so
// they are declared once for all managers. The driving components (trigger dispatcher,
// obstacles, coins) reach the run of the stored mode through DrivingRun::ofMode and
// call it directly.
//
// A run passes Driving -> Parking (the car parked, the celebration playing) -> Won, or
// Driving -> Lost. It ends once: after Win or GameOver neither does anything again,
// and a failure cannot follow a park.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/graphics/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/FollowCamera.h"

class DrivingRun : public engine::Component {
public:
    enum class Phase { Driving, Parking, Won, Lost };
    // Why a run failed, for the lose panel.
    enum class LoseReason { Other, Hits, Wall, Time };
    // What may hold the car still while the run goes on: the pause menu, a cut-scene.
    enum class Hold : unsigned { Pause = 1, CutScene = 2 };

    // The run the driving components address for `mode`: the Classic manager for Hybrid
    // and Classic, the City manager for City; null when that manager is not in the scene.
    static DrivingRun* ofMode(int mode);
    // The same for the stored "SelectedModeIndex".
    static DrivingRun* ofStoredMode();

    // --- Scene wiring shared by every mode ---
    std::vector<engine::Object*> cars;  // one per car index; each with a CarController and a RigidBody
    int currentCarIndex = 0;
    std::vector<engine::Object*> levelsStartPosition;  // start pose of each level
    engine::Object* PauseMenu = nullptr;
    engine::Object* loadingPanel = nullptr;
    engine::Object* winPanel = nullptr;
    engine::Object* losePanel = nullptr;
    std::vector<engine::Object*> confettiParticles;  // one per level index
    engine::Image* turnLeft = nullptr;
    engine::Image* turnRight = nullptr;
    const engine::AudioClip* cheeringCrowed = nullptr;
    engine::AudioSource* audioSource = nullptr;  // made when the run starts
    engine::Text* coinText = nullptr;
    int doubleCoin = 0;
    const engine::AudioClip* goodJob = nullptr;
    const engine::AudioClip* excellent = nullptr;
    const engine::AudioClip* wow = nullptr;
    float currentTime = 0;  // the level's time budget in seconds; counted down only where the mode says
    engine::Text* countDown = nullptr;
    int collisionsCount = 0;
    engine::AudioSource* collisionSound = nullptr;
    int collisionScore0 = 3;  // coins for a finish with 0, 1, 2, 3 hits
    int collisionScore1 = 2;
    int collisionScore2 = 1;
    int collisionScore3 = 0;
    engine::Text* finishScoreTmpText = nullptr;
    engine::FollowCamera* drvCam = nullptr;
    engine::Object* drvControls = nullptr;
    engine::Object* drvCanvasObjectsContainer = nullptr;
    engine::Object* gameplayAllControls = nullptr;
    engine::Object* startKillEngineBtn = nullptr;
    engine::Object* steeringWheel = nullptr;
    engine::Object* gearReverseImg = nullptr;
    engine::Object* gearDriveImg = nullptr;
    engine::Scrollbar* gear = nullptr;  // 0 drive, above 0 reverse
    // Our own: the lose panel's line saying why, and each car's paint (repainted by a
    // paint reward).
    engine::Text* loseReasonText = nullptr;
    std::vector<engine::MaterialRef> carPaints;
    // Our own: the win panel's stars, lit by the stars this run won.
    std::vector<engine::Image*> winStars;

    // --- The run ---
    Phase phase() const { return phase_; }
    bool driving() const { return phase_ == Phase::Driving; }
    bool ended() const { return phase_ == Phase::Won || phase_ == Phase::Lost; }
    bool paused() const { return paused_; }
    // Holds the car where it is for `why`, or lets go of that hold. The car drives again
    // once nothing holds it; a run that has ended (or parked) keeps its car frozen.
    void holdCar(Hold why, bool hold);
    bool holding(Hold why) const { return (holds_ & static_cast<unsigned>(why)) != 0; }
    bool carHeld() const { return holds_ != 0; }
    // A number no other run of this process had: a new run is noticed by it, never by
    // the manager's address (a reloaded scene may reuse the freed one).
    std::uint64_t runId() const { return runId_; }
    // The level index this run plays, and how many the mode has.
    virtual int levelIndex() const = 0;
    virtual int levelCount() const = 0;
    // The root object of the level played.
    virtual engine::Object* levelRoot() const = 0;
    engine::Object* currentCar() const;
    engine::CarController* currentController() const;

    // Ends the run in success: credits the coins of the hit count, keeps the level's
    // best stars, shows the success panel with this run's stars, freezes the car,
    // opens the interstitial. Once per run.
    virtual void Win();
    // Ends the run in failure (from Driving only): freezes the car, shows the lose panel
    // saying why, opens the interstitial. Once per run.
    virtual void GameOver();
    void fail(LoseReason reason);

    // Called by the driving components.
    void showTurn(bool left, bool shown);
    // The car has parked: freeze it, hide the driving controls. False when the run is
    // not driving (parked already, or ended); the caller then celebrates nothing.
    bool beginParking();
    // A counted hit: the count, its sound and heart, the failure at the fourth.
    void countHit();
    // A coin's praise clip (0 good job, 1 excellent, 2 wow) and the balance shown.
    void praise(int which);
    void showBalance(int coins);

    // The second payment of the finish, twice its coins, once per won run; false when
    // there is nothing to double.
    bool payDouble();
    // The rewarded paint: stores "CarColor" and repaints the car in use (0 red,
    // 1 yellow, 2 blue) for the rest of the level.
    void paintCar(int id);
    // A paint offer: once per level and colour (its flag is set before the ad shows);
    // the watched ad grants the paint.
    void offerPaint(int id);
    // Every way out of a level clears the paint offers' flags.
    static void clearPaintFlags();

    // Operations every mode's screen binds by these names (operations() lists them);
    // each mode plays them its own way.
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Retry() = 0;
    virtual void RetryforPausePanel() = 0;
    virtual void SkipLevel() = 0;
    virtual void GiveRewardLevelSkip() = 0;
    virtual void DoubleReward() = 0;
    virtual void Give2XReward() = 0;
    virtual void Exit() = 0;
    virtual void MainControlsAnimation() = 0;
    virtual void SetTimer() = 0;
    virtual void StartPositionSetter() { placeCarAt(levelIndex()); }
    virtual void SelectedCar() { showSelectedCar(); }
    void GearReverseValueChange();  // the gear lever moved: swap the gear badges
    void CarSpecs();                // the first gear's top ratio to 10
    void SetCarColorToRedOnReward() { offerPaint(0); }
    void SetCarColorToYellowOnReward() { offerPaint(1); }
    void SetCarColorToBlueOnReward() { offerPaint(2); }
    void SetTrue(engine::Object* target);
    void SetFalse(engine::Object* target);
    const engine::Operations& operations() const override;

    // The win panel's "next" and the lose panel's "retry" of this mode (the autopilot
    // presses them as a player would).
    virtual void playNext() = 0;
    virtual void playAgain() = 0;

    void update() override;
    void onDestroy() override;

protected:
    // What a success shows: the win panel unless the mode shows another.
    virtual void showSuccess();
    // Told once, when the run has ended.
    virtual void runEnded(bool /*won*/) {}
    // A paint offer's ad was watched.
    virtual void grantPaint(int id) { paintCar(id); }

    // Set-up steps the managers share.
    // A new run id, the stored steering layout applied, the 2D audio source; the time
    // scale untouched.
    void startRun();
    int selectedCarIndex() const;  // "SelectedCar", or 0 when it names no entry of `cars`
    void showSelectedCar();
    void placeCarAt(int level);  // the car on the level's start marker
    void tuneCar(float maxSpeed);  // a cleared gear table (rebuilt by the controller) and the speed cap
    void showLevel(const std::vector<engine::Object*>& roots, int level);
    // Turns the countdown on from `currentTime`: it counts while `timed` drives and is not
    // paused, stops for good once `timed` stops driving (parked or ended), and fails
    // `timed` at 0. `timed` is this run, or the run a mode's rules time on another
    // manager (the story's chapters are the Classic manager's runs).
    void startCountdown(DrivingRun& timed);
    void startCountdown() { startCountdown(*this); }
    // Writes `currentTime` into `countDown` as "MM:SS".
    void showTime();

    // Pause and resume hold the car where it is whatever the time scale, and let it go on
    // with the speed it had; `stopClock` also stops the game clock.
    void pauseRun(bool stopClock);
    void resumeRun();
    void reloadScene(bool synchronously);
    void exitToMenu();
    void growDrivingControls();
    static void playButtonClick();

    // The coins of a finish with this run's hit count; false beyond three hits.
    bool finishScore(int& score) const;

private:
    void showStars(int won);
    void freezeCar();
    void grantRed() { grantPaint(0); }
    void grantYellow() { grantPaint(1); }
    void grantBlue() { grantPaint(2); }

    Phase phase_ = Phase::Driving;
    std::uint64_t runId_ = 0;
    bool countingDown_ = false;
    DrivingRun* timed_ = this;  // the run the countdown times, in the same scene
    bool doubled_ = false;
    bool paused_ = false;
    unsigned holds_ = 0;         // the Hold reasons now holding the car
    bool wasKinematic_ = false;  // frozen before the first hold, or since
    engine::Vec3 heldVelocity_{}, heldSpin_{};  // the car's motion when the first hold took it
};
