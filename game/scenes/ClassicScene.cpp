#include "game/scenes/ClassicScene.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/vehicle/FollowCamera.h"
#include "engine/vehicle/VehicleRegistry.h"
#include "game/ads/ServicesConfig.h"
#include "game/gameplay/InputManagerPortrait.h"
#include "game/gameplay/LifeScriptforHeart.h"
#include "game/gameplay/MyClassicModeGameManager.h"
#include "game/gameplay/MyTriggerScript.h"
#include "game/gameplay/SuccessBonus.h"
#include "game/scenes/ClassicContent.h"
#include "game/scenes/ContentDirectory.h"
#include "game/scenes/DrivingScreen.h"
#include "game/scenes/GearBadgeFollower.h"
#include "game/scenes/LevelBuilder.h"
#include "game/scenes/PlayerCarBuilder.h"
#include "game/scenes/SceneShapes.h"
#include "game/scenes/ServicesObjects.h"
#include "game/state/Modes.h"

using engine::Object;
using engine::Vec3;
using M = MyClassicModeGameManager;

namespace {

Object& sun(engine::Engine& engine) {
    Object& o = engine.create("DirectionalLight");
    o.transform().setRotation(engine::Quat::euler(50 * engine::kDegToRad, 35 * engine::kDegToRad, 0));
    o.addComponent<engine::Light>().intensity = 1.1f;
    return o;
}

void backdrop(engine::Engine& engine, const ScenePalette& palette) {
    Object& o = engine.create("Backdrop");
    o.transform().setPosition({0, -0.03f, 20});
    scene_shapes::draw(o, {engine::MeshKind::Plane, {600, 0, 600}}, palette.grass).castShadows = false;
}

// The driving camera, and a wider one behind it that takes over when the driving
// camera is switched off on parking success.
engine::FollowCamera& cameras(engine::Engine& engine) {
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
    return follow;
}

std::array<content::Tutorial, 3> tutorialsOf(const ClassicContent& data) {
    std::array<content::Tutorial, 3> t;
    for (int i = 0; i < 3; ++i) t[i] = data.levels[i].tutorial.value_or(content::Tutorial{});
    return t;
}

void onClick(engine::Button* button, M& manager, const char* operation) {
    button->onClick.add(manager, "PlayButtonClick");
    button->onClick.add(manager, operation);
}

void wireButtons(const DrivingScreen& s, M& manager) {
    onClick(s.startEngine, manager, "MainControlsAnimation");
    onClick(s.pause, manager, "Pause");
    onClick(s.skip, manager, "SkipLevel");
    onClick(s.resume, manager, "Resume");
    onClick(s.pauseRestart, manager, "RetryforPausePanel");
    onClick(s.pauseHome, manager, "Exit");
    onClick(s.privacyLink, manager, "PrivacyLink");
    s.privacyAccept->onClick.add(manager, "PlayButtonClick");
    s.privacyAccept->onClick.add([&manager, panel = s.privacyPanel] { manager.SetFalse(panel); });
    onClick(s.doubleReward, manager, "DoubleReward");
    onClick(s.winNext, manager, "nextLevel");
    onClick(s.winRetry, manager, "Retry");
    onClick(s.winHome, manager, "Exit");
    onClick(s.rewardNext, manager, "nextLevel");
    onClick(s.rewardHome, manager, "Exit");
    onClick(s.loseRetry, manager, "Retry");
    onClick(s.loseSkip, manager, "SkipLevel");
    onClick(s.loseHome, manager, "Exit");

    s.gear->onValueChanged.add([&manager](float) { manager.GearReverseValueChange(); });
    // The lever of the car in use: in reverse the pedals drive backwards; in drive the
    // brake held at a standstill reverses (keyboard and pad play).
    s.gear->onValueChanged.add([](float value) {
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
    s.bonus.watchVideo->onClick.add(bonus, "watchVideoForSuccessBonus");
}

void wireScreen(const DrivingScreen& s, M& m) {
    m.PauseMenu = s.pauseMenu;
    m.loadingPanel = s.loadingPanel;
    m.winPanel = s.winPanel;
    m.losePanel = s.losePanel;
    m.turnLeft = s.turnLeft;
    m.turnRight = s.turnRight;
    m.coinText = s.coinText;
    m.finishScoreTmpText = s.finishScoreTmpText;
    m.finish2xScoreText = s.finish2xScoreText;
    m.drvControls = s.drvControls;
    m.drvCanvasObjectsContainer = s.drvCanvasObjectsContainer;
    m.gameplayAllControls = s.gameplayAllControls;
    m.startKillEngineBtn = &s.startEngine->object();
    m.steeringWheel = &s.steeringWheel->object();
    m.gearReverseImg = s.gearReverseImg;
    m.gearDriveImg = s.gearDriveImg;
    m.gear = s.gear;
    auto& badge = s.gear->object().addComponent<GearBadgeFollower>();
    badge.gear = s.gear;
    badge.driveBadge = s.gearDriveImg;
    badge.reverseBadge = s.gearReverseImg;
    m.onComReward = s.carReward;
    m.PrivacyPanel = s.privacyPanel;
    m.Level1Tutorial = s.tutorials[0].overlay;
    m.Level2Tutorial = s.tutorials[1].overlay;
    m.Level3Tutorial = s.tutorials[2].overlay;
    m.Level1TutorialHand = s.tutorials[0].hand;
    m.Level2TutorialHand = s.tutorials[1].hand;
    m.Level3TutorialHand = s.tutorials[2].hand;

    auto& hearts = s.hearts->addComponent<LifeScriptforHeart>();
    hearts.redHeart1 = s.redHearts[0];
    hearts.redHeart2 = s.redHearts[1];
    hearts.redHeart3 = s.redHearts[2];

    s.drvControls->addComponent<InputManagerPortrait>().mobileButtons = s.drivingButtons;
    // Esc (pad B) resumes from the pause menu, or pauses while the pause button shows.
    auto& back = s.drvControls->addComponent<engine::KeyShortcut>();
    back.keys = {engine::Key::Escape, engine::Key::PadB};
    back.targets = {s.resume, s.pause};
    wireButtons(s, m);
    wireBonusMeter(s);
}

void wireSounds(engine::Engine& engine, M& m) {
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

}  // namespace

void buildClassicScene(engine::Engine& engine) {
    const ClassicContent& data = classicContent();
    const std::string dir = contentDirectory();
    const ServicesConfig config = loadServicesConfig(dir + "/config.json");
    buildServiceObjects(engine, config);  // a second ad service retires itself

    const ScenePalette palette = ScenePalette::make();
    Object& managerObject = engine.create("GameManager");
    auto& m = managerObject.addComponent<M>();
    m.privacyPolicyUrl = config.privacyPolicyUrl;
    m.newSkybox = palette.nightSky;
    m.oldSkybox = palette.daySky;
    m.directionalLight = &sun(engine);
    backdrop(engine, palette);

    for (int i = 0; i < static_cast<int>(data.levels.size()); ++i) {
        BuiltLevel level = buildLevel(engine, data.levels[static_cast<std::size_t>(i)], i, palette);
        level.root->setActive(false);  // the manager shows the one played
        m.levels.push_back(level.root);
        m.levelsStartPosition.push_back(level.startMarker);
        m.confettiParticles.push_back(level.confetti);
    }
    for (const auto& carData : data.cars) {
        PlayerCar car = buildPlayerCar(engine, carData, palette);
        car.root->addComponent<MyTriggerScript>();
        car.controller->brakeReverses = true;
        car.root->setActive(false);  // the manager shows the selected car
        m.cars.push_back(car.root);
    }
    m.drvCam = &cameras(engine);
    wireScreen(buildDrivingScreen(engine, tutorialsOf(data)), m);
    wireSounds(engine, m);
}

void registerClassicScene(engine::Engine& engine) {
    classicContent();
    engine.scenes().registerScene(std::string(modes::ClassicScene), {buildClassicScene, {}});
}
