// The City driving scene built headless from the shipped content, driven through its
// buttons, with the real manager, physics and saved game.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/LightFlicker.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/VehicleRegistry.h"
#include "game/gameplay/GuideLines.h"
#include "game/gameplay/MyCityModeGameManager.h"
#include "game/gameplay/PassengerStop.h"
#include "game/scenes/CityContent.h"
#include "game/scenes/CityScene.h"
#include "game/state/Keys.h"
#include "game/state/LevelChoice.h"
#include "game/state/Modes.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Object;
using engine::Prefs;

// Each test goes through load, which writes the saved choices first and then builds the scene from
// them, so one test can play several levels in turn on the same engine.
class CitySceneTest : public testing_support::EngineFixture {
protected:
    // Loads the scene on the launch path with City level `index` stored as the one to
    // continue with.
    MyCityModeGameManager& load(int index, int car = 0) {
        // The mode, level and car have to be stored before loadNow, since the scene is built
        // during that call. Both indices count from 0, so 18 is level 19.
        Prefs::setInt(keys::SelectedModeIndex, modes::City);
        Prefs::setInt(keys::CitySelectedLevel, index);
        Prefs::setInt(keys::SelectedCar, car);
        // A test may load more than once, so a choice left by the load before is dropped here,
        // ahead of the new scene.
        level_choice::reset();
        registerCityScene(engine());
        EXPECT_TRUE(engine().scenes().loadNow(std::string(modes::CityScene)));
        frames(2);
        // Read afresh after every load: the reference belongs to the scene just built, so callers
        // take a new one for each level and don't keep the old.
        return *MyCityModeGameManager::instance;
    }
    // Presses the button directly, with no pointer or hit test, so it works whatever panel lies
    // over it. The Button must sit on the object itself, not on a child.
    static void click(Object& o) { o.getComponent<engine::Button>()->click(); }
};

TEST_F(CitySceneTest, TheTownAndOnlyThePlayedLevelAndCarAreShownWithTheCountdownReady) {
    // The first and last levels and one between, each with a different car, so that neither index
    // can pass by being mistaken for the other beyond level 0.
    struct Case {
        int level, car;
    } cases[] = {{0, 0}, {5, 1}, {19, 3}};
    for (auto c : cases) {
        auto& m = load(c.level, c.car);
        ASSERT_EQ(m.levelsCityMode.size(), 20u);
        EXPECT_TRUE(m.city->activeSelf());
        for (int i = 0; i < 20; ++i) EXPECT_EQ(m.levelsCityMode[i]->activeSelf(), i == c.level) << i;
        EXPECT_EQ(engine::VehicleRegistry::activePlayerVehicle()->object().name, m.cars[c.car]->name);
        // A tolerance and not equality, because load has already run two frames of the scene.
        EXPECT_LT(engine::distance(m.cars[c.car]->transform().position(),
                                   m.levelsStartPosition[c.level]->transform().position()),
                  0.3f);
        // The time grows by 100 seconds a level up to a cap: level index 0 gives 300, 5 gives 800,
        // and 19 would give 2200 but is held to 1200.
        EXPECT_EQ(m.currentTime, std::min(300 + 100 * c.level, 1200));
        EXPECT_EQ(m.car->maxSpeed, 80);
        for (Object* widget : {m.instructionPanel, &m.instructionPanelText->object(), &m.countDown->object(), m.canvas}) {
            EXPECT_NE(widget, nullptr);
        }
    }
}

TEST_F(CitySceneTest, TheScreensButtonsReachTheCityManager) {
    auto& m = load(4);
    click(*m.startKillEngineBtn);
    // Index 4 gives 300 + 400 = 700 seconds, shown as 11:40. No frame runs between the click and
    // this check, so no time has been counted off yet.
    EXPECT_EQ(m.countDown->text, "11:40");
    click(*engine().findObject("PauseButton", true));
    EXPECT_TRUE(m.PauseMenu->activeSelf());
    click(*engine().findObject("PaintBlue", true));
    // The key is named for green although the button is the blue one; the check holds to that
    // pairing.
    EXPECT_EQ(Prefs::getInt(keys::GreenColor), 1) << "the blue offer asked for its ad";
    click(*engine().findObject("ResumeButton", true));
    EXPECT_FALSE(m.PauseMenu->activeSelf());
    frames(10);
    click(*engine().findObject("RespawnButton", true));
    EXPECT_FALSE(m.car->enabled()) << "held at the respawn point";
    // The win is called directly, without a drive to the goal, because only the button that
    // follows it matters here.
    m.Win();
    click(*engine().findObject("NextButton", true));
    EXPECT_TRUE(m.loadingPanel->activeSelf());
    // Next stores the index after the played one, 4 + 1 = 5.
    EXPECT_EQ(Prefs::getInt(keys::CitySelectedLevel), 5);
    EXPECT_EQ(Prefs::getInt(keys::CityUnlocks), 1);
}

TEST_F(CitySceneTest, EveryPassengerOfALevelWaitsAtItsStop) {
    const auto& levels = cityContent().levels;
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        // Levels without passengers are skipped before the load, which saves building a whole
        // scene for nothing.
        if (levels[static_cast<std::size_t>(i)].passengers.empty()) continue;
        auto& m = load(i);
        EXPECT_EQ(PassengerStop::waiting(engine()),
                  static_cast<int>(levels[static_cast<std::size_t>(i)].passengers.size()))
            << "level " << i + 1;
        for (const PassengerStop* stop : engine().findAll<PassengerStop>()) {
            ASSERT_NE(stop->person, nullptr);
            // Looks at the parents too: a person switched on under a hidden parent would not be
            // seen at the stop.
            EXPECT_TRUE(stop->person->activeInHierarchy()) << "level " << i + 1;
        }
        (void)m;
    }
}

// Every field the scripted scenes act on is wired from the built levels, as those levels
// start: the people the scenes show hidden, the roadside man there, set 2 hidden, the
// cut-scene cameras off and above the driving one, the fire burning at level 19.
TEST_F(CitySceneTest, TheScriptedScenesFindTheirPeopleSetsCamerasAndTheFire) {
    auto& m = load(18);
    using M = MyCityModeGameManager;
    // Most of these people belong to levels that are hidden while index 18 is played. The checks
    // therefore read activeSelf, the object's own flag, which a hidden parent does not change.
    for (auto person : {&M::Level1CharacterToShow, &M::Level5CharacterToShow, &M::Level6Character,
                        &M::Level7Character, &M::Level12Character, &M::Level14Character,
                        &M::Level15Character, &M::Level17Character, &M::Level18Character,
                        &M::Level19Character, &M::Level19FirePlaceCharacter}) {
        ASSERT_NE(m.*person, nullptr);
        EXPECT_FALSE((m.*person)->activeSelf()) << (m.*person)->name;
    }
    EXPECT_TRUE(m.Level2CharacterToHide->activeSelf());
    EXPECT_TRUE(m.l07Midpointman->activeSelf());
    for (auto set :
         {&M::Level7Arrows1, &M::Level7Checkpoints1, &M::level19Coins1, &M::level19CheckPoints1})
        EXPECT_TRUE((m.*set)->activeSelf());
    for (auto set :
         {&M::Level7Arrows2, &M::Level7Checkpoints2, &M::level19Coins2, &M::level19CheckPoints2})
        EXPECT_FALSE((m.*set)->activeSelf());
    EXPECT_EQ(m.l07Midpoint->tag, "L07Mid");
    EXPECT_EQ(m.l19Midpoint->tag, "L19Mid");
    for (engine::Camera* camera : {m.l07MidCamera, m.l19MidCamera}) {
        ASSERT_NE(camera, nullptr);
        EXPECT_FALSE(camera->object().activeSelf());
        // The greater depth lets the cut-scene camera take over the picture as soon as its object
        // is switched on, without the driving camera being switched off.
        EXPECT_GT(camera->depth, m.drvCam->object().getComponent<engine::Camera>()->depth);
    }
    ASSERT_NE(m.l19MidCamera->object().getComponent<engine::Animator>(), nullptr);
    // The animator waits disabled, so the camera's flight cannot begin before the cut-scene does.
    EXPECT_FALSE(m.l19MidCamera->object().getComponent<engine::Animator>()->enabled());
    ASSERT_NE(m.callTaxi, nullptr);
    EXPECT_EQ(m.callTaxi->name, "TaxiCall");
    Object* fire = m.levelsCityMode[18]->find("Fire");
    ASSERT_NE(fire, nullptr);
    // Level 19 is the one being played, so here the whole chain of parents must be on, not just
    // the fire's own flag.
    EXPECT_TRUE(fire->activeInHierarchy());
    EXPECT_NE(fire->find("RoofFlames")->getComponent<engine::ParticleEmitter>(), nullptr);
    EXPECT_NE(fire->find("FireLight")->getComponent<engine::LightFlicker>(), nullptr);
    const float first = fire->find("FireLight")->getComponent<engine::Light>()->intensity;
    frames(7);
    EXPECT_NE(fire->find("FireLight")->getComponent<engine::Light>()->intensity, first)
        << "it flickers";
}

// Throttle held all the while: the car waits where the cut-scene caught it, behind the
// cut-scene camera with the driving screen hidden; then the second sets lead on and the
// car drives away. The fare boards meanwhile.
TEST_F(CitySceneTest, ACutSceneHoldsTheCarWhateverTheThrottleThenTheSecondSetsLeadOn) {
    using M = MyCityModeGameManager;
    // Members are named by pointers to members because each load brings a new manager; plain
    // object pointers taken once would belong to an earlier scene.
    struct Case {
        int level;
        Object* M::*midpoint;
        engine::Camera* M::*camera;
        Object* M::*first;
        Object* M::*second;
        Object* M::*firstCheckpoints;
        Object* M::*secondCheckpoints;
        // Whether the camera travels more than 5 units while the car is held.
        bool flies;
    } cases[] = {
        {6, &M::l07Midpoint, &M::l07MidCamera, &M::Level7Arrows1, &M::Level7Arrows2,
         &M::Level7Checkpoints1, &M::Level7Checkpoints2, false},
        {18, &M::l19Midpoint, &M::l19MidCamera, &M::level19Coins1, &M::level19Coins2,
         &M::level19CheckPoints1, &M::level19CheckPoints2, true},
    };
    for (const auto& c : cases) {
        auto& m = load(c.level);
        click(*m.startKillEngineBtn);
        Object& car = *m.cars[0];
        const engine::Transform& mid = (m.*c.midpoint)->transform();
        // The midpoint's place on the ground but the car's own height, so the car is neither
        // lifted nor sunk by the height of the marker.
        const engine::Vec3 road{mid.position().x, car.transform().position().y, mid.position().z};
        // Twelve units short of the midpoint and facing along it: with forward on +Z and the
        // midpoint at z = 100, the car starts at z = 88 and drives into it.
        car.transform().setPose(road - mid.forward() * 12, mid.rotation());
        engine().input().setAxis("Vertical", 1);
        // Stops at the first held frame, so the position read below is where the car was caught.
        // The limit of 600 frames makes a missed midpoint fail instead of looping forever.
        for (int i = 0; i < 600 && !m.carHeld(); ++i) frames(1);
        ASSERT_TRUE(m.carHeld()) << c.level;
        const engine::Vec3 caught = car.transform().position();
        const engine::Vec3 lens = (m.*c.camera)->transform().position();
        const GuideLines& guide = *engine().findFirst<GuideLines>();
        // Checks every frame up to 4.8 seconds, and the 0.3 more below reach 5.1, so the cut-scene
        // has to end between the two.
        for (int i = 0; i < static_cast<int>(4.8 / kFrame); ++i) {
            frames(1);
            // Measured from the point of capture and not from the frame before, so that a slow
            // creep adds up and is noticed.
            ASSERT_LT(engine::distance(car.transform().position(), caught), 0.01f)
                << c.level << " frame " << i;
            ASSERT_EQ(engine::Camera::current(engine()), m.*c.camera) << c.level;
            ASSERT_FALSE(m.canvas->activeSelf()) << c.level;
            ASSERT_TRUE(guide.left->points().empty())
                << c.level << ": no guide lines in the picture";
        }
        // Works both ways: the level 19 camera must have moved more than 5 units, and the level 7
        // camera must not have.
        EXPECT_EQ(engine::distance((m.*c.camera)->transform().position(), lens) > 5, c.flies)
            << c.level;
        advance(0.3);
        EXPECT_EQ(engine::Camera::current(engine()), engine::Camera::main(engine())) << c.level;
        EXPECT_TRUE(m.canvas->activeSelf());
        EXPECT_FALSE((m.*c.first)->activeSelf());
        EXPECT_FALSE((m.*c.firstCheckpoints)->activeSelf());
        EXPECT_TRUE((m.*c.second)->activeInHierarchy());
        EXPECT_TRUE((m.*c.secondCheckpoints)->activeInHierarchy());
        EXPECT_EQ(PassengerStop::waiting(engine()), 0)
            << c.level << ": the fare boarded while the car waited";
        // The throttle has been at 1 since before the capture, so the car must move off with no
        // new input.
        advance(2);
        EXPECT_GT(engine::distance(car.transform().position(), caught), 2)
            << c.level << ": and it drives on";
        // The axis belongs to the engine, which the next case shares; left at 1, it would drive
        // the next car from its start.
        engine().input().setAxis("Vertical", 0);
    }
}

}  // namespace
