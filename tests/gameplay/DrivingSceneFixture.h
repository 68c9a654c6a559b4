#pragma once
// A small headless driving scene around the real car, shared by the Classic and the
// City fixtures: flat ground, the player car (and a spare one), an obstacle that counts
// hits and blinks, two coins, a left-turn zone, a side wall, the parking zone, a barrier
// zone, the run's panels and widgets as plain UI objects, a sound controller and the
// heart display. Each mode's fixture adds its manager, level roots and own widgets and
// registers the scene under its mode's name, so the manager's reloads rebuild it;
// `scene` points into the build that is live. The ad service (with the local ad
// network) is added by the tests that need it.
#include <algorithm>
#include <functional>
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
#include "game/gameplay/DrivingRun.h"
#include "game/gameplay/LifeScriptforHeart.h"
#include "game/gameplay/MaterialChangeOnCollision.h"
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

// The course every mode's fixture builds.
struct DrivingScene {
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
    Object* sun = nullptr;
    Object* hud = nullptr;
    CarController& controller() const { return *car->getComponent<CarController>(); }
    RigidBody& body() const { return *car->getComponent<RigidBody>(); }
};

// The course and its helpers; DrivingSceneTest adds the mode's scene type.
class DrivingCourseTest : public ads_testing::AdsTest {
protected:
    virtual DrivingScene& course() = 0;
    virtual DrivingRun& run() = 0;
    virtual void resetScene() = 0;

    static constexpr float kLane = 10;        // course items stand in lanes along +Z at z = 0
    static constexpr float kCarHeight = 0.75f;

    // Registers `sceneName`, built by buildCourse and then `buildManager`.
    void setUpScene(const std::string& sceneName, int mode, std::function<void()> buildManager) {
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
        for (const char* name : {"cheer", "goodJob", "excellent", "wow", "hit", "TurnLeft", "TurnRight", "click", "taxi"}) {
            clips[name] = &audio.defineClip(name, 1.0);
        }
        coneNormal = makeMaterial("cone", {1, 0.5f, 0, 1});
        coneBlink = makeMaterial("cone blink", {1, 0, 0, 1});
        Prefs::setInt(keys::SelectedModeIndex, mode);
        sceneName_ = sceneName;
        engine().scenes().registerScene(sceneName, {[this, buildManager](Engine&) {
                                            resetScene();
                                            ++builds;
                                            buildCourse();
                                            buildManager();
                                        },
                                        {}});
    }
    void TearDown() override {
        level_choice::reset();
        AdsTest::TearDown();
    }

    void loadScene() {
        engine().scenes().loadNow(sceneName_);
        frames(1);
    }
    int coins() { return Prefs::getInt(keys::Coins); }

    // Puts the car 6 m before `item`, facing it at rest, then drives at full throttle
    // until `done` holds (at most `seconds`); true when it did. The car then brakes.
    bool driveInto(Object& item, const std::function<bool()>& done, double seconds = 4) {
        Vec3 at = item.transform().position();
        course().body().setKinematic(false);
        course().car->transform().setPose({at.x, kCarHeight, at.z - 6}, Quat{});
        course().body().setVelocity({});
        course().body().setAngularVelocity({});
        frames(1);
        auto& c = course().controller();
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
        course().car->transform().setPose({at.x, kCarHeight, at.z - metres}, Quat{});
        course().body().setVelocity({});
    }
    // Drives into an obstacle until the run counts a hit, then backs off.
    bool hit(Object& obstacle) {
        int before = run().collisionsCount;
        bool counted = driveInto(obstacle, [&] { return run().collisionsCount > before; }, 3);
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
    // A zone of the row of scripted-scene zones, `slot` lanes along at z = 60.
    Object& sceneZone(const std::string& tag, int slot) {
        Object& o = zone(tag + "Zone", tag, -70 + kLane * static_cast<float>(slot));
        o.transform().setPosition({-70 + kLane * static_cast<float>(slot), 1, 60});
        return o;
    }
    // Puts the car at rest in `zone` (held still, if it is held) and runs the frames in
    // which it enters.
    void enter(Object& zone) {
        const Vec3 at = zone.transform().position();
        course().car->transform().setPose({at.x, kCarHeight, at.z}, Quat{});
        course().body().setVelocity({});
        frames(2);
    }
    Object& coin(const std::string& name, float x, float z = 0) {
        Object& o = engine().create(name);
        o.transform().setPosition({x, 1, z});
        o.addComponent<BoxCollider>(Vec3{1, 1, 0.3f}).setTrigger(true);
        auto& c = o.addComponent<MyCoinsPickUp>();
        c.Rotation = {0, 90, 0};
        c.Speed = 2;
        c.coinAttractor = course().coinEffect;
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

    void buildCourse() {
        Object& ground = engine().create("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<BoxCollider>(Vec3{400, 1, 400});
        course().sun = &engine().create("Sun");
        course().sun->addComponent<Light>();
        Object& cam = engine().create("MainCamera");
        cam.tag = "MainCamera";
        cam.addComponent<Camera>();
        cam.addComponent<AudioListener>();
        follow = &cam.addComponent<FollowCamera>();

        Object& sound = engine().create("Sound");
        sound.addComponent<AudioSource>();
        auto& controller = sound.addComponent<MySoundController>();
        controller.additionalGameSounds = {
            {"TurnLeft", clips["TurnLeft"]}, {"TurnRight", clips["TurnRight"]}, {"ButtonClick", clips["click"]}};

        course().car = &car("PlayerCar", startOf(0));
        course().parkedEffect = &ui("ParkedEffect", *course().car, false);
        course().spareCar = &car("SpareCar", {100, kCarHeight, 100});

        course().coinEffect = &engine().create("CoinSparkle");
        course().coinEffect->addComponent<ParticleEmitter>().kind = ParticleEmitter::Kind::Sparkle;
        course().coinEffect->setActive(false);
        course().cone = &cone("Cone", -4 * kLane);
        course().coin = &coin("Coin", 0);
        course().coin2 = &coin("Coin2", 0, 2);
        course().turnZone = &zone("TurnZone", "TurnLeft", 2 * kLane);
        course().sideWall = &zone("SideWall", "sideWall", 3 * kLane);
        course().parkZone = &zone("ParkZone", "park", 4 * kLane);
        course().barrierZone = &zone("BarrierZone", "Untagged", 5 * kLane);
        Object& barrierArm = engine().create("BarrierArm");
        course().barrier = &barrierArm.addComponent<Animator>();
        course().barrier->setEnabled(false);
        course().barrierZone->addComponent<BarriersControllerScript>().scriptContainer = &barrierArm;

        course().hud = &engine().create("Canvas");
        auto& hearts = course().hud->createChild("Hearts").addComponent<LifeScriptforHeart>();
        hearts.redHeart1 = &ui("RedHeart1", hearts.object());
        hearts.redHeart2 = &ui("RedHeart2", hearts.object());
        hearts.redHeart3 = &ui("RedHeart3", hearts.object());
        course().hearts = &hearts;
    }

    // The fields every run has, wired to plain UI objects, and `levelCount` level roots
    // with their start markers and confetti.
    std::vector<Object*> wireRun(DrivingRun& m, int levelCount) {
        Object& hud = *course().hud;
        std::vector<Object*> roots;
        for (int i = 0; i < levelCount; ++i) {
            Object& root = engine().create("Level" + std::to_string(i + 1));
            roots.push_back(&root);
            Object& confetti = ui("Confetti", root, false);
            confetti.addComponent<ParticleEmitter>();
            m.confettiParticles.push_back(&confetti);
            Object& marker = engine().create("Start" + std::to_string(i + 1));
            marker.transform().setPose(startOf(i), Quat::yawDegrees(static_cast<float>(i)));
            m.levelsStartPosition.push_back(&marker);
        }
        m.cars = {course().car, course().spareCar};
        m.PauseMenu = &ui("PauseMenu", hud, false);
        m.loadingPanel = &ui("LoadingPanel", hud, false);
        m.winPanel = &ui("WinPanel", hud, false);
        m.losePanel = &ui("LosePanel", hud, false);
        m.loseReasonText = &widget<Text>("LoseReason", *m.losePanel);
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
        m.drvCam = follow;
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
        for (Object* car : m.cars) {
            m.carPaints.push_back(makeMaterial(car->name + " paint", {0.2f, 0.5f, 0.8f, 1}));
        }
        return roots;
    }

    FollowCamera* follow = nullptr;
    int builds = 0;
    RecordingBackend* sounds = nullptr;
    std::map<std::string, const AudioClip*> clips;
    MaterialRef coneNormal, coneBlink;

private:
    std::string sceneName_;
};

// `Scene` is the mode's scene: a DrivingScene with its manager and own parts.
template <class Scene>
class DrivingSceneTest : public DrivingCourseTest {
protected:
    DrivingScene& course() override { return scene; }
    DrivingRun& run() override { return *scene.manager; }
    void resetScene() override { scene = {}; }

    Scene scene;
};

}  // namespace gameplay_testing
