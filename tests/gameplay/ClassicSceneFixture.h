#pragma once
// A small headless "ClassicParking" scene around the real car: flat ground, the player
// car (and a spare one), 30 level roots with start markers and confetti, an obstacle
// that counts hits and blinks, two coins, a left-turn zone, a side wall, the parking
// zone, a barrier zone, the manager's panels and widgets as plain UI objects, a sound
// controller and the heart display. The scene is registered, so the manager's reloads
// rebuild it; `scene` points into the build that is live. The ad service (with the
// local ad network) is added by the tests that need it.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Scrollbar.h"
#include "engine/vehicle/VehicleRegistry.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/audio/MySoundController.h"
#include "game/gameplay/BarriersControllerScript.h"
#include "game/gameplay/CollisionChecker.h"
#include "game/gameplay/LifeScriptforHeart.h"
#include "game/gameplay/MaterialChangeOnCollision.h"
#include "game/gameplay/MyClassicModeGameManager.h"
#include "game/gameplay/MyCoinsPickUp.h"
#include "game/gameplay/MyTriggerScript.h"
#include "game/state/Keys.h"
#include "game/state/LevelChoice.h"
#include "game/state/Modes.h"
#include "tests/ads/AdsFixture.h"

namespace gameplay_testing {

using namespace engine;

// The sound device: remembers the name of every clip started.
class RecordingBackend : public NullAudioBackend {
public:
    VoiceId play(const AudioClip& clip, bool loop, VoiceMix mix) override {
        started.push_back(clip.name);
        return NullAudioBackend::play(clip, loop, mix);
    }
    int count(const std::string& name) const { return static_cast<int>(std::count(started.begin(), started.end(), name)); }
    std::vector<std::string> started;
};

struct ClassicScene {
    MyClassicModeGameManager* manager = nullptr;
    Object* car = nullptr;
    Object* spareCar = nullptr;
    Object* parkedEffect = nullptr;  // the car's first child
    Object* cone = nullptr;
    Object* coin = nullptr;
    Object* coin2 = nullptr;
    Object* coinEffect = nullptr;
    Object* turnZone = nullptr;
    Object* sideWall = nullptr;
    Object* parkZone = nullptr;
    Object* barrierZone = nullptr;
    Animator* barrier = nullptr;
    LifeScriptforHeart* hearts = nullptr;
    Object* rewardPanel = nullptr;
    Object* sun = nullptr;
    CarController& controller() const { return *car->getComponent<CarController>(); }
    RigidBody& body() const { return *car->getComponent<RigidBody>(); }
};

class ClassicSceneTest : public ads_testing::AdsTest {
protected:
    static constexpr float kLane = 10;        // course items stand in lanes along +Z at z = 0
    static constexpr float kCarHeight = 0.75f;

    void SetUp() override {
        AdsTest::SetUp();
        level_choice::reset();
        PhysicsWorld::of(engine());
        VehicleSettings::of(engine());
        VehicleRegistry::of(engine());
        RenderSettings::of(engine());
        Tweens::system();
        auto& audio = AudioSystem::current();
        auto recorder = std::make_unique<RecordingBackend>();
        sounds = recorder.get();
        audio.setBackend(std::move(recorder));
        for (const char* name : {"cheer", "goodJob", "excellent", "wow", "hit", "TurnLeft", "TurnRight", "click"}) {
            clips[name] = &audio.defineClip(name, 1.0);
        }
        daySky = makeMaterial("day sky", {0.6f, 0.8f, 1, 1});
        nightSky = makeMaterial("night sky", {0.05f, 0.05f, 0.2f, 1});
        coneNormal = makeMaterial("cone", {1, 0.5f, 0, 1});
        coneBlink = makeMaterial("cone blink", {1, 0, 0, 1});
        Prefs::setInt(keys::SelectedModeIndex, modes::Classic);
        engine().scenes().registerScene(std::string(modes::ClassicScene), {[this](Engine&) { buildScene(); }, {}});
    }
    void TearDown() override {
        level_choice::reset();
        AdsTest::TearDown();
    }

    // Loads the scene as the launch path does (no level chosen), or with level `index`
    // picked first, and runs the frame in which everything starts.
    void load(int index = -1) {
        if (index >= 0) level_choice::chooseClassic(index);
        engine().scenes().loadNow(std::string(modes::ClassicScene));
        frames(1);
    }
    MyClassicModeGameManager& manager() { return *scene.manager; }
    int coins() { return Prefs::getInt(keys::Coins); }

    // Puts the car 4 m before `item`, facing it at rest, then drives at full throttle
    // until `done` holds (at most `seconds`); true when it did. The car then brakes.
    bool driveInto(Object& item, const std::function<bool()>& done, double seconds = 4) {
        Vec3 at = item.transform().position();
        scene.body().setKinematic(false);
        scene.car->transform().setPose({at.x, kCarHeight, at.z - 6}, Quat{});
        scene.body().setVelocity({});
        scene.body().setAngularVelocity({});
        frames(1);
        auto& c = scene.controller();
        c.setBrakeInput(0);
        c.setThrottleInput(1);
        bool reached = false;
        for (int i = 0; i < seconds / kFrame && !reached; ++i) {
            frames(1);
            reached = done();
        }
        c.setThrottleInput(0);
        c.setBrakeInput(1);
        return reached;
    }
    // Lifts the car back to `metres` before `item`, at rest.
    void backOff(Object& item, float metres = 10) {
        Vec3 at = item.transform().position();
        scene.car->transform().setPose({at.x, kCarHeight, at.z - metres}, Quat{});
        scene.body().setVelocity({});
    }
    // Drives into an obstacle until the manager counts a hit, then backs off.
    bool hit(Object& obstacle) {
        int before = manager().collisionsCount;
        bool counted = driveInto(obstacle, [&] { return manager().collisionsCount > before; }, 3);
        backOff(obstacle);
        return counted;
    }

    Object& cone(const std::string& name, float x) {
        Object& o = engine().create(name);
        o.transform().setPosition({x, 0.4f, 0});
        o.addComponent<BoxCollider>(Vec3{0.8f, 0.8f, 0.8f});
        o.addComponent<MeshRenderer>(MeshShape{MeshKind::Cone, {0.8f, 0.8f, 0.8f}}, coneNormal);
        o.addComponent<CollisionChecker>();
        auto& blink = o.addComponent<MaterialChangeOnCollision>();
        blink.newMat = coneBlink;
        blink.oldMat = coneNormal;
        return o;
    }
    Object& zone(const std::string& name, const std::string& tag, float x, Vec3 size = {4, 2, 2}) {
        Object& o = engine().create(name);
        o.tag = tag;
        o.transform().setPosition({x, 1, 0});
        o.addComponent<BoxCollider>(size).setTrigger(true);
        return o;
    }
    Object& coin(const std::string& name, float x, float z = 0) {
        Object& o = engine().create(name);
        o.transform().setPosition({x, 1, z});
        o.addComponent<BoxCollider>(Vec3{1, 1, 0.3f}).setTrigger(true);
        auto& c = o.addComponent<MyCoinsPickUp>();
        c.Rotation = {0, 90, 0};
        c.Speed = 2;
        c.coinAttractor = scene.coinEffect;
        return o;
    }
    static Vec3 startOf(int level) { return {-60.0f + 4.0f * static_cast<float>(level), kCarHeight, -80}; }

    Object& car(const std::string& name, Vec3 position) {
        Object& o = engine().create(name);
        o.tag = "Player";
        o.transform().setPosition(position);
        o.addComponent<BoxCollider>(Vec3{1.7f, 0.6f, 4.0f});
        o.addComponent<RigidBody>(1200.0f);
        auto& controller = o.addComponent<CarController>();
        controller.wheelMountHeight = -0.1f;
        controller.maxSpeed = 120;  // the car's own tuning, before the manager's
        o.addComponent<MyTriggerScript>();
        return o;
    }
    Object& ui(const std::string& name, Object& parent, bool active = true) {
        Object& o = parent.createChild(name);
        o.setActive(active);
        return o;
    }
    template <class Widget>
    Widget& widget(const std::string& name, Object& parent, bool active = true) {
        return ui(name, parent, active).addComponent<Widget>();
    }

    void buildScene() {
        scene = {};
        ++builds;
        Object& ground = engine().create("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<BoxCollider>(Vec3{400, 1, 400});
        scene.sun = &engine().create("Sun");
        scene.sun->addComponent<Light>();
        Object& cam = engine().create("MainCamera");
        cam.tag = "MainCamera";
        cam.addComponent<Camera>();
        cam.addComponent<AudioListener>();
        auto& follow = cam.addComponent<FollowCamera>();

        Object& sound = engine().create("Sound");
        sound.addComponent<AudioSource>();
        auto& controller = sound.addComponent<MySoundController>();
        controller.additionalGameSounds = {
            {"TurnLeft", clips["TurnLeft"]}, {"TurnRight", clips["TurnRight"]}, {"ButtonClick", clips["click"]}};

        scene.car = &car("PlayerCar", startOf(0));
        scene.parkedEffect = &ui("ParkedEffect", *scene.car, false);
        scene.spareCar = &car("SpareCar", {100, kCarHeight, 100});

        scene.coinEffect = &engine().create("CoinSparkle");
        scene.coinEffect->addComponent<ParticleEmitter>().kind = ParticleEmitter::Kind::Sparkle;
        scene.coinEffect->setActive(false);
        scene.cone = &cone("Cone", -4 * kLane);
        scene.coin = &coin("Coin", 0);
        scene.coin2 = &coin("Coin2", 0, 2);
        scene.turnZone = &zone("TurnZone", "TurnLeft", 2 * kLane);
        scene.sideWall = &zone("SideWall", "sideWall", 3 * kLane);
        scene.parkZone = &zone("ParkZone", "park", 4 * kLane);
        scene.barrierZone = &zone("BarrierZone", "Untagged", 5 * kLane);
        Object& barrierArm = engine().create("BarrierArm");
        scene.barrier = &barrierArm.addComponent<Animator>();
        scene.barrier->setEnabled(false);
        scene.barrierZone->addComponent<BarriersControllerScript>().scriptContainer = &barrierArm;

        Object& hud = engine().create("Canvas");
        auto& hearts = hud.createChild("Hearts").addComponent<LifeScriptforHeart>();
        hearts.redHeart1 = &ui("RedHeart1", hearts.object());
        hearts.redHeart2 = &ui("RedHeart2", hearts.object());
        hearts.redHeart3 = &ui("RedHeart3", hearts.object());
        scene.hearts = &hearts;

        Object& managerObject = engine().create("GameManager");
        auto& m = managerObject.addComponent<MyClassicModeGameManager>();
        scene.manager = &m;
        for (int i = 0; i < level_choice::kClassicLevelCount; ++i) {
            Object& root = engine().create("Level" + std::to_string(i + 1));
            m.levels.push_back(&root);
            Object& confetti = ui("Confetti", root, false);
            confetti.addComponent<ParticleEmitter>();
            m.confettiParticles.push_back(&confetti);
            Object& marker = engine().create("Start" + std::to_string(i + 1));
            marker.transform().setPose(startOf(i), Quat::yawDegrees(static_cast<float>(i)));
            m.levelsStartPosition.push_back(&marker);
        }
        m.cars = {scene.car, scene.spareCar};
        m.PauseMenu = &ui("PauseMenu", hud, false);
        m.loadingPanel = &ui("LoadingPanel", hud, false);
        m.directionalLight = scene.sun;
        m.winPanel = &ui("WinPanel", hud, false);
        m.losePanel = &ui("LosePanel", hud, false);
        m.newSkybox = nightSky;
        m.oldSkybox = daySky;
        m.turnLeft = &widget<Image>("TurnLeftArrow", hud, false);
        m.turnRight = &widget<Image>("TurnRightArrow", hud, false);
        m.cheeringCrowed = clips["cheer"];
        m.coinText = &widget<Text>("CoinText", hud);
        m.goodJob = clips["goodJob"];
        m.excellent = clips["excellent"];
        m.wow = clips["wow"];
        m.countDown = &widget<Text>("CountDown", hud);
        Object& hitSound = engine().create("HitSound");
        m.collisionSound = &hitSound.addComponent<AudioSource>();
        m.collisionSound->clip = clips["hit"];
        m.finishScoreTmpText = &widget<Text>("FinishScore", *m.winPanel);
        m.finish2xScoreText = &widget<Text>("Finish2xScore", *m.winPanel);
        m.drvCam = &follow;
        m.drvControls = &ui("DrvControls", hud);
        m.drvCanvasObjectsContainer = &ui("DrvCanvasObjects", hud);
        m.drvCanvasObjectsContainer->transform().setLocalScale(Vec3::one() * 0.1f);
        m.gameplayAllControls = &ui("GameplayAllControls", hud);
        m.gameplayAllControls->transform().setLocalScale(Vec3::one() * 0.1f);
        m.startKillEngineBtn = &ui("StartEngine", hud);
        m.steeringWheel = &ui("SteeringWheel", hud);
        m.gearReverseImg = &ui("GearR", hud, false);
        m.gearDriveImg = &ui("GearD", hud, false);
        m.gear = &widget<Scrollbar>("Gear", hud);
        scene.rewardPanel = &ui("CarRewardPanel", hud, false);
        auto& reward = scene.rewardPanel->addComponent<CarGiveOnComplete>();
        for (int i = 0; i < 3; ++i) {
            reward.CarTicks.push_back(&ui("Tick" + std::to_string(i), *scene.rewardPanel, false));
            reward.Lines.push_back(&ui("Line" + std::to_string(i), *scene.rewardPanel, false));
        }
        m.onComReward = &reward;
        m.PrivacyPanel = &ui("PrivacyPanel", hud);
        m.Level1Tutorial = &ui("Level1Tutorial", hud, false);
        m.Level2Tutorial = &ui("Level2Tutorial", hud, false);
        m.Level3Tutorial = &ui("Level3Tutorial", hud, false);
        m.Level1TutorialHand = &ui("Level1TutorialHand", hud, false);
        m.Level2TutorialHand = &ui("Level2TutorialHand", hud, false);
        m.Level3TutorialHand = &ui("Level3TutorialHand", hud, false);
        m.privacyPolicyUrl = "https://example.org/privacy";
    }

    int shownTicks() const {
        auto* reward = scene.rewardPanel->getComponent<CarGiveOnComplete>();
        int shown = 0;
        for (std::size_t i = 0; i < 3; ++i) shown += reward->CarTicks[i]->activeSelf() + reward->Lines[i]->activeSelf();
        return shown;
    }

    ClassicScene scene;
    int builds = 0;
    RecordingBackend* sounds = nullptr;
    std::map<std::string, const AudioClip*> clips;
    MaterialRef daySky, nightSky, coneNormal, coneBlink;
};

}  // namespace gameplay_testing
