/*
 * Connects a built driving screen, the player's cars, two cameras and the sounds to one run, which
 * is the state they share. Widgets go in as plain pointers, while clicks and the gear lever come
 * back as operations on the run or on the active vehicle. The cameras have to be added before the
 * screen is wired, because the wiring ends with the driving aids, which work on the run's driving
 * camera.
 */
#include "game/scenes/DrivingSceneKit.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/vehicle/VehicleRegistry.h"
#include "game/gameplay/InputManagerPortrait.h"
#include "game/gameplay/LifeScriptforHeart.h"
#include "game/gameplay/MyTriggerScript.h"
#include "game/gameplay/SuccessBonus.h"
#include "game/scenes/DrivingAidsKit.h"
#include "game/scenes/GearBadgeFollower.h"
#include "game/scenes/PlayerCarBuilder.h"

using engine::Object;

namespace {

// Adds two listeners in this order: the click operation, then the button's own. Both are bound by
// name, so the strings have to match operations the run offers.
void onClick(engine::Button* button, DrivingRun& run, const DrivingOperations& ops, const char* operation) {
    button->onClick.add(run, ops.click);
    button->onClick.add(run, operation);
}

// Touches only buttons that the screen builder makes for every mix of parts, so no null check is
// needed. Buttons of optional parts, such as rewardNext or respawn, are not wired here.
void wireButtons(const DrivingScreen& s, DrivingRun& run, const DrivingOperations& ops) {
    onClick(s.startEngine, run, ops, "MainControlsAnimation");
    onClick(s.pause, run, ops, "Pause");
    onClick(s.skip, run, ops, "SkipLevel");
    onClick(s.resume, run, ops, "Resume");
    onClick(s.pauseRestart, run, ops, "RetryforPausePanel");
    onClick(s.pauseHome, run, ops, "Exit");
    onClick(s.doubleReward, run, ops, "DoubleReward");
    onClick(s.winNext, run, ops, ops.next);
    onClick(s.winRetry, run, ops, "Retry");
    onClick(s.winHome, run, ops, "Exit");
    onClick(s.loseRetry, run, ops, "Retry");
    onClick(s.loseSkip, run, ops, "SkipLevel");
    onClick(s.loseHome, run, ops, "Exit");

    // Captures the run by reference, so the run has to live as long as the lever can change.
    s.gear->onValueChanged.add([&run](float) { run.GearReverseValueChange(); });
    // The lever of the car in use: in reverse the pedals drive backwards; in drive the
    // brake held at a standstill reverses (keyboard and pad play).
    s.gear->onValueChanged.add([](float value) {
        // Looked up on each change, so the lever acts on whichever car is active at that moment;
        // with none active nothing happens. Value 0 gives brakeReverses true and reverse off,
        // while 1, or a part-way 0.3, gives brakeReverses false and reverse on.
        if (auto* car = engine::VehicleRegistry::activePlayerVehicle()) {
            car->brakeReverses = value == 0;
            car->setReverse(value > 0);
        }
    });
}

void wireBonusMeter(const DrivingScreen& s) {
    auto& bonus = s.bonus.arrow->addComponent<SuccessBonus>();
    bonus.watchVideoBtn = s.bonus.watchVideo;
    bonus.textMeshProUGUI = s.finishScoreTmpText;
    // This goes to the bonus component, not to the run, and without the click operation.
    s.bonus.watchVideo->onClick.add(bonus, "watchVideoForSuccessBonus");
}

}  // namespace

void addPlayerCars(engine::Engine& engine, const std::vector<content::CarData>& cars, const ScenePalette& palette,
                   DrivingRun& run) {
    for (const auto& carData : cars) {
        PlayerCar car = buildPlayerCar(engine, carData, palette);
        car.root->addComponent<MyTriggerScript>();
        // The same setting the lever listener makes for value 0, so a car starts out in drive.
        car.controller->brakeReverses = true;
        car.root->setActive(false);  // the manager shows the selected car
        // Cars and paints are appended together, so index i in both lists means the same car; a
        // second call adds to the lists instead of replacing them.
        run.cars.push_back(car.root);
        run.carPaints.push_back(car.paint);
    }
}

void addDrivingCameras(engine::Engine& engine, DrivingRun& run) {
    Object& finish = engine.create("FinishCamera");
    finish.addComponent<engine::Camera>().depth = -1;
    auto& wide = finish.addComponent<engine::FollowCamera>();
    wide.distance = 9;
    wide.height = 5;
    wide.smoothing = 1.5f;

    Object& main = engine.create("MainCamera");
    main.tag = "MainCamera";
    main.addComponent<engine::Camera>().fieldOfView = 55;
    main.addComponent<engine::AudioListener>();
    auto& follow = main.addComponent<engine::FollowCamera>();
    // High enough to see over the car to the bay ahead.
    follow.distance = 7.5f;
    follow.height = 3.6f;
    run.drvCam = &follow;
}

void wireRunWidgets(const DrivingScreen& s, DrivingRun& m) {
    m.PauseMenu = s.pauseMenu;
    m.loadingPanel = s.loadingPanel;
    m.winPanel = s.winPanel;
    m.losePanel = s.losePanel;
    m.loseReasonText = s.loseReason;
    m.turnLeft = s.turnLeft;
    m.turnRight = s.turnRight;
    m.coinText = s.coinText;
    m.finishScoreTmpText = s.finishScoreTmpText;
    m.drvControls = s.drvControls;
    m.drvCanvasObjectsContainer = s.drvCanvasObjectsContainer;
    m.gameplayAllControls = s.gameplayAllControls;
    m.startKillEngineBtn = &s.startEngine->object();
    m.steeringWheel = &s.steeringWheel->object();
    m.gearReverseImg = s.gearReverseImg;
    m.gearDriveImg = s.gearDriveImg;
    m.gear = s.gear;
    m.countDown = s.countDown;
    // assign replaces the list, so wiring the same run twice does not double the stars.
    m.winStars.assign(s.winStars.begin(), s.winStars.end());
}

void wireDrivingScreen(const DrivingScreen& s, DrivingRun& m, const DrivingOperations& ops) {
    wireRunWidgets(s, m);
    auto& badge = s.gear->object().addComponent<GearBadgeFollower>();
    badge.gear = s.gear;
    badge.driveBadge = s.gearDriveImg;
    badge.reverseBadge = s.gearReverseImg;

    auto& hearts = s.hearts->addComponent<LifeScriptforHeart>();
    hearts.redHeart1 = s.redHearts[0];
    hearts.redHeart2 = s.redHearts[1];
    hearts.redHeart3 = s.redHearts[2];

    // The pads press into this same DrivingButtons component, which is how touch reaches the input
    // manager.
    s.drvControls->addComponent<InputManagerPortrait>().mobileButtons = s.drivingButtons;
    // Esc (pad B) resumes from the pause menu, or pauses while the pause button shows.
    auto& back = s.drvControls->addComponent<engine::KeyShortcut>();
    back.keys = {engine::Key::Escape, engine::Key::PadB};
    back.targets = {s.resume, s.pause};
    // Enter (pad A) presses the main button of what is on screen, as in the menus: the
    // privacy notice's accept, resume, the next level, retry, the engine start.
    auto& confirm = s.canvas->addComponent<engine::KeyShortcut>();
    confirm.keys = {engine::Key::Enter, engine::Key::PadA};
    for (engine::Button* b : {s.privacyAccept, s.resume, s.rewardNext, s.winNext, s.loseRetry, s.startEngine}) {
        // privacyAccept and rewardNext are built only on a screen with the classic parts.
        if (b) confirm.targets.push_back(b);
    }
    wireButtons(s, m, ops);
    wireBonusMeter(s);
    addDrivingAids(s, m, ops.click);
}

void wireDrivingSounds(engine::Engine& engine, DrivingRun& m) {
    auto& audio = engine::AudioSystem::current();
    m.cheeringCrowed = &audio.clip("Cheer");
    m.goodJob = &audio.clip("GoodJob");
    m.excellent = &audio.clip("Excellent");
    m.wow = &audio.clip("Wow");
    Object& hit = engine.create("CollisionSound");
    auto& source = hit.addComponent<engine::AudioSource>();
    source.clip = &audio.clip("Hit");
    m.collisionSound = &source;
}
