// The Classic driving scene built headless from the shipped content, driven through
// its buttons, with the real manager, physics and saved game.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/anim/Tweens.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderQuality.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/VehicleRegistry.h"
#include "game/content/JsonReader.h"
#include "game/gameplay/CarFootprint.h"
#include "game/gameplay/MaterialChangeOnCollision.h"
#include "game/gameplay/MyClassicModeGameManager.h"
#include "game/gameplay/MyHybridModeGameManager.h"
#include "game/scenes/ClassicContent.h"
#include "game/scenes/ClassicScene.h"
#include "game/scenes/ParkingBayWatcher.h"
#include "game/state/Keys.h"
#include "game/state/LevelChoice.h"
#include "game/state/Modes.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Object;
using engine::Prefs;
using engine::Quat;
using engine::Vec3;

class ClassicSceneTest : public testing_support::EngineFixture {
protected:
    // Loads the scene with level `index` stored as the one to continue with.
    MyClassicModeGameManager& load(int index, int car = 0) {
        Prefs::setInt(keys::SelectedModeIndex, modes::Classic);
        Prefs::setInt(keys::CurrentLevel, index);
        Prefs::setInt(keys::SelectedCar, car);
        level_choice::reset();
        registerClassicScene(engine());
        EXPECT_TRUE(engine().scenes().loadNow(std::string(modes::ClassicScene)));
        frames(2);
        return *MyClassicModeGameManager::instance;
    }
    static void click(engine::Object* o) { o->getComponent<engine::Button>()->click(); }
    // A key pressed for one frame and let go the next.
    void tap(engine::Key k) {
        engine().input().setKey(k, true);
        frames(1);
        engine().input().setKey(k, false);
        frames(1);
    }
    // An interstitial ad's panel covers the screen.
    bool panelUp() { return engine().findObject("InterstitialBGPanel") != nullptr; }
    // Calls `f` for every obstacle under `root` that blinks when hit.
    static void forEachBlinking(const Object& root,
                                const std::function<void(const Object&, const MaterialChangeOnCollision&)>& f) {
        if (const auto* blink = root.getComponent<MaterialChangeOnCollision>()) f(root, *blink);
        for (const Object* c : root.children()) forEachBlinking(*c, f);
    }
    static engine::Object* button(Object& panel, const char* path) { return panel.find(path); }
};

TEST_F(ClassicSceneTest, OnlyThePlayedLevelAndTheSelectedCarAreShown) {
    auto& m = load(6, 2);
    ASSERT_EQ(m.levels.size(), 30u);
    ASSERT_EQ(m.cars.size(), 4u);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(m.levels[i]->activeSelf(), i == 6) << "level " << i + 1;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m.cars[i]->activeSelf(), i == 2) << "car " << i;
        EXPECT_EQ(m.cars[i]->tag, "Player");
        EXPECT_FALSE(m.cars[i]->children().front()->activeSelf()) << "the parked sign waits";
    }
    EXPECT_EQ(engine::VehicleRegistry::activePlayerVehicle()->object().name, m.cars[2]->name);
    // The car stands on the level's start marker.
    EXPECT_LT(engine::distance(m.cars[2]->transform().position(), m.levelsStartPosition[6]->transform().position()),
              0.3f);
}

TEST_F(ClassicSceneTest, OnlyTheShownLevelBuildsItsLot) {
    auto& m = load(1);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(m.levels[i]->find("Ground") != nullptr, i == 1) << "level " << i + 1;
        EXPECT_EQ(m.levelsStartPosition[i]->parent(), m.levels[i]) << "level " << i + 1;
    }
    EXPECT_FALSE(m.levels[1]->find("Surroundings")->children().empty());
    // Level 2 turns left once: an arrow ahead of the start, one on the turn.
    EXPECT_NE(m.levels[1]->find("ArrowAhead"), nullptr);
    EXPECT_NE(m.levels[1]->find("ArrowTurn0"), nullptr);
    EXPECT_EQ(m.levels[1]->find("ArrowTurn1"), nullptr);
    // The bay lights up with the confetti.
    EXPECT_NE(m.confettiParticles[1]->find("WinGlow"), nullptr);
    // A level shown later builds its lot then, once.
    m.levels[1]->setActive(false);
    for (int shown = 0; shown < 2; ++shown) m.levels[4]->setActive(shown == 0);
    m.levels[4]->setActive(true);
    int grounds = 0;
    for (const Object* part : m.levels[4]->children()) grounds += part->name == "Ground";
    EXPECT_EQ(grounds, 1);
}

TEST_F(ClassicSceneTest, TheLowestQualityLeavesTheSceneryRoundTheLotOut) {
    auto sceneryTriangles = [&](bool distant) {
        TearDown();
        SetUp();
        engine::RenderQuality::of(engine()).distantScenery = distant;
        auto& m = load(4);
        int triangles = 0;
        for (Object* part : m.levels[4]->find("Surroundings")->children()) {
            for (auto* r : part->getComponents<engine::MeshRenderer>())
                triangles += r->shape.custom->geometry.triangleCount();
        }
        return triangles;
    };
    EXPECT_GT(sceneryTriangles(true), 0);
    EXPECT_EQ(sceneryTriangles(false), 0) << "the lot keeps only its own props";
}

TEST_F(ClassicSceneTest, NightLevelsHaveTheNightSkyAndLitLamps) {
    struct Case { int index; bool night; } cases[] = {{0, false}, {6, true}, {7, true}, {14, false}};
    for (auto c : cases) {
        TearDown();
        SetUp();
        auto& m = load(c.index);
        EXPECT_EQ(engine::RenderSettings::of(engine()).skybox == m.newSkybox, c.night) << c.index;
        EXPECT_EQ(m.directionalLight->activeSelf(), !c.night) << c.index;
        auto lamps = m.levels[c.index]->getComponentInChildren<engine::Light>();
        EXPECT_EQ(lamps != nullptr, c.night) << c.index;
    }
}

TEST_F(ClassicSceneTest, TheBayCountsACarWhollyInsideItsLinesFacingAsAskedAndAtRestForHalfASecond) {
    auto& m = load(0);
    Object* zone = m.levels[0]->find("ParkZone");
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->tag, "park");
    auto& watcher = *zone->getComponent<ParkingBayWatcher>();
    auto& car = *m.cars[0]->getComponent<engine::CarController>();
    const CarFootprint footprint = footprintOf(car);
    const Vec3 centre = zone->transform().position();
    const Vec3 along = zone->transform().forward(), across = zone->transform().right();
    // How far across the car's side may go before its footprint crosses the line.
    const float room = watcher.size.x / 2 - footprint.half.x;
    const float roomAlong = watcher.size.y / 2 - footprint.half.z;
    struct Case {
        const char* what;
        Vec3 at;
        float turnDegrees;
        bool holds;
    } cases[] = {
        {"centred, nose in", centre, 0, true},
        {"reversed into a nose-in bay", centre, 180, false},
        {"turned 20 degrees", centre, 20, false},
        {"a side just inside its line", centre + across * (room - 0.03f), 0, true},
        {"a side over its line", centre + across * (room + 0.03f), 0, false},
        {"the rear just inside the entry line", centre - along * (roomAlong - 0.03f), 0, true},
        {"the rear still over the entry line", centre - along * (roomAlong + 0.03f), 0, false},
    };
    auto put = [&](Vec3 at, float turnDegrees) {
        const Quat turn = Quat::yawDegrees(zone->transform().rotation().yaw() / engine::kDegToRad + turnDegrees);
        // The car of the scene loaded last (the test loads it twice).
        MyClassicModeGameManager::instance->cars[0]->transform().setPose(
            at - turn.rotate(footprint.centre) + Vec3{0, 0.6f, 0}, turn);
    };
    for (auto c : cases) {
        put(c.at, c.turnDegrees);
        EXPECT_EQ(watcher.holds(car), c.holds) << c.what;
    }

    // Driving through the bay at 20 km/h never opens it.
    click(m.startKillEngineBtn);
    put(centre - along * 9.0f, 0);
    car.setCurrentSpeed(20);
    for (int i = 0; i < 120; ++i) {
        frames(1);
        EXPECT_FALSE(zone->getComponent<engine::BoxCollider>()->enabled()) << "frame " << i;
    }
    EXPECT_NE(m.phase(), DrivingRun::Phase::Parking);

    // Standing in it: nothing for the first moments, parked after half a second at rest.
    load(0);
    auto& again = *MyClassicModeGameManager::instance;
    zone = again.levels[0]->find("ParkZone");
    put(centre, 0);
    frames(20);  // settles on its wheels
    EXPECT_FALSE(zone->getComponent<engine::BoxCollider>()->enabled());
    EXPECT_EQ(again.phase(), DrivingRun::Phase::Driving);
    advance(1.0);
    EXPECT_EQ(again.phase(), DrivingRun::Phase::Parking) << zone->getComponent<ParkingBayWatcher>()->stillFor();
}

// Every level, by the skill it names: a straight drive on the throttle alone from the start
// toward the bay ends in a hedge, a wall, a parked car or a failed run, never parked;
// a car in the bay still moving wins nothing; a reverse level refuses a nose-in car;
// the car parked as the level asks, at rest, wins.
TEST_F(ClassicSceneTest, EachLevelIsWonOnlyByParkingAsItAsksNeverByAStraightDrive) {
    struct Case {
        int level;
        const char* skill;
        bool reverseIn;
    } cases[] = {
        {1, "brake to stop", false},       {2, "steer left", false},           {3, "steer right", false},
        {4, "slalom", false},              {5, "between cars", false},         {6, "reverse in", true},
        {7, "night", false},               {8, "night reverse", true},         {9, "angled bay", false},
        {10, "parallel", false},           {11, "ticket barrier", false},      {12, "narrow lane", false},
        {13, "two turns, 60 degrees", false}, {14, "pillar, reverse", true},   {15, "U-turn", false},
        {16, "cone maze", false},          {17, "ramp", false},                {18, "parallel, tighter", false},
        {19, "barrier, slalom, reverse", true}, {20, "zig-zag", false},        {21, "blind corner", false},
        {22, "parallel on the left", false}, {23, "long way round", false},    {24, "tight fit", false},
        {25, "two barriers, ramp", false}, {26, "full lot, reverse", true},    {27, "angled, reverse", true},
        {28, "parked-car maze", false},    {29, "everything", true},           {30, "the final", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.skill);
        const int index = c.level - 1;
        TearDown();
        SetUp();
        auto* m = &load(index);
        auto& car = *m->cars[0]->getComponent<engine::CarController>();
        const CarFootprint footprint = footprintOf(car);
        Object* zone = m->levels[index]->find("ParkZone");
        ASSERT_NE(zone, nullptr);
        const Vec3 centre = zone->transform().position();
        const float bayYaw = zone->transform().rotation().yaw() / engine::kDegToRad;
        auto put = [&](Vec3 at, float yawDegrees, float kmh) {
            const Quat turn = Quat::yawDegrees(yawDegrees);
            m->cars[0]->transform().setPose(at - turn.rotate(footprint.centre) + Vec3{0, 0.3f, 0}, turn);
            car.setCurrentSpeed(kmh);
        };
        auto parked = [&] { return m->phase() == DrivingRun::Phase::Parking || m->phase() == DrivingRun::Phase::Won; };
        click(m->startKillEngineBtn);
        advance(1.2);
        // The zone's yaw is the nose-in heading; a reverse bay is parked facing out.
        const float asked = bayYaw + (c.reverseIn ? 180.0f : 0.0f);
        if (c.reverseIn) {
            put(centre, bayYaw, 0);
            advance(1);
            EXPECT_FALSE(parked()) << "a nose-in car parks in a reverse bay";
        }
        // Rolling out of the bay at 15 km/h, towards the aisle: nothing opens.
        put(centre, asked, c.reverseIn ? 15.0f : -15.0f);
        for (int i = 0; i < 15; ++i) {
            frames(1);
            EXPECT_FALSE(zone->getComponent<engine::BoxCollider>()->enabled()) << "frame " << i;
        }
        put(centre, asked, 0);
        advance(1);
        EXPECT_TRUE(parked()) << "parked as asked and at rest";

        // Fresh run: the car at its start, turned to the bay, on the throttle alone.
        TearDown();
        SetUp();
        m = &load(index);
        click(m->startKillEngineBtn);
        advance(1.2);
        Object* player = m->cars[0];
        const Vec3 start = player->transform().position();
        const Vec3 to = m->levels[index]->find("ParkZone")->transform().position() - start;
        player->transform().setPose(start, Quat::yawDegrees(std::atan2(to.x, to.z) / engine::kDegToRad));
        auto& driven = *player->getComponent<engine::CarController>();
        engine().input().setAxis("Vertical", 1);  // the engine of this run, made afresh above
        // Until the run ends or the car has come to a halt against something.
        for (int i = 0; i < 60 * 10 && m->phase() == DrivingRun::Phase::Driving; ++i) {
            frames(1);
            if (i > 60 && std::abs(driven.currentSpeed()) < 0.5f) break;
        }
        engine().input().setAxis("Vertical", 0);
        advance(1);
        const auto& bay = *m->levels[index]->find("ParkZone")->getComponent<ParkingBayWatcher>();
        EXPECT_TRUE(m->phase() == DrivingRun::Phase::Lost || m->collisionsCount > 0 || !bay.holds(driven))
            << "the straight drive ended inside the bay without a hit";
        EXPECT_FALSE(parked()) << "won by a straight drive";
    }
}

TEST_F(ClassicSceneTest, ButtonsRunTheirOperations) {
    // No notice or app-open ad over the level (seen before; the last run did not quit).
    Prefs::setInt(keys::Privacy, 1);
    Prefs::setInt(keys::FirstOpen, 1);
    auto& m = load(0);
    click(m.startKillEngineBtn);
    EXPECT_FALSE(m.startKillEngineBtn->activeSelf());
    advance(1.2);
    EXPECT_EQ(m.gameplayAllControls->transform().localScale(), Vec3::one());
    EXPECT_EQ(m.drvCanvasObjectsContainer->transform().localScale(), Vec3::one());

    click(m.gameplayAllControls->find("PauseButton"));
    EXPECT_TRUE(m.PauseMenu->activeSelf());
    EXPECT_TRUE(engine().findObject("InterstitialBGPanel")) << "pausing asks for an interstitial";
    click(m.PauseMenu->find("Card/ResumeButton"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(m.PauseMenu->activeSelf());

    // Esc presses what a tap could reach: nothing while the pause's interstitial panel
    // covers the screen, then pause, then (once its panel has gone again) resume.
    ASSERT_TRUE(panelUp());
    tap(engine::Key::Escape);
    EXPECT_FALSE(m.PauseMenu->activeSelf()) << "the pause button lies under the panel";
    advance(3);
    ASSERT_FALSE(panelUp());
    tap(engine::Key::Escape);
    EXPECT_TRUE(m.PauseMenu->activeSelf());
    advance(3);
    ASSERT_FALSE(panelUp());
    tap(engine::Key::Escape);
    EXPECT_FALSE(m.PauseMenu->activeSelf());
    // The device's handbrake reaches the car.
    engine().input().setAxis("Handbrake", 1);
    frames(1);
    EXPECT_EQ(engine::VehicleRegistry::activePlayerVehicle()->handbrakeInput(), 1);
    engine().input().setAxis("Handbrake", 0);

    m.gear->setValue(1);
    EXPECT_TRUE(m.gearReverseImg->activeSelf());
    EXPECT_FALSE(m.gearDriveImg->activeSelf());
    EXPECT_TRUE(engine::VehicleRegistry::activePlayerVehicle()->reversing() ||
                !engine::VehicleRegistry::activePlayerVehicle()->brakeReverses);

    const int unlocks = Prefs::getInt(keys::Unlocks);
    m.Win();
    ASSERT_TRUE(m.winPanel->activeSelf());
    click(m.winPanel->find("Card/NextButton"));
    EXPECT_EQ(Prefs::getInt(keys::Unlocks), unlocks + 1);
    EXPECT_EQ(Prefs::getInt(keys::CurrentLevel), 1);
    frames(3);  // the scene loads again with level 2
    EXPECT_TRUE(MyClassicModeGameManager::instance->levels[1]->activeSelf());
}

TEST_F(ClassicSceneTest, EnterPressesTheMainButtonOfThePanelOnScreen) {
    Prefs::setInt(keys::Privacy, 1);
    Prefs::setInt(keys::FirstOpen, 1);
    auto& m = load(0);
    tap(engine::Key::Enter);
    EXPECT_FALSE(m.startKillEngineBtn->activeSelf()) << "the engine started";
    m.Win();
    for (int i = 0; i < 600 && panelUp(); ++i) frames(1);
    ASSERT_FALSE(panelUp());
    tap(engine::Key::Enter);
    EXPECT_EQ(Prefs::getInt(keys::CurrentLevel), 1) << "the next level";
    frames(3);
    auto& next = *MyClassicModeGameManager::instance;
    next.fail(DrivingRun::LoseReason::Wall);
    for (int i = 0; i < 600 && panelUp(); ++i) frames(1);
    const auto before = next.runId();
    tap(engine::Key::PadA);
    frames(3);
    EXPECT_GT(MyClassicModeGameManager::instance->runId(), before) << "retry";
    EXPECT_EQ(Prefs::getInt(keys::CurrentLevel), 1);
}

// Every obstacle that blinks when hit blinks in a colour far from its own paint: red on
// most, white on red cars and orange cones.
TEST_F(ClassicSceneTest, EveryHitBlinkStandsOutFromItsObstaclesPaint) {
    auto& m = load(0);
    int blinking = 0;
    for (Object* level : m.levels) {
        level->setActive(true);  // builds its lot
        forEachBlinking(*level, [&](const Object& o, const MaterialChangeOnCollision& blink) {
            ++blinking;
            const engine::Color a = blink.oldMat->color, b = blink.newMat->color;
            const float d = std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
            EXPECT_GE(d, 0.5f) << o.name;
        });
        level->setActive(false);
    }
    EXPECT_GT(blinking, 100);
}

// Obstacles that stand fixed (parked cars, bollards) draw merged with the lot; those a
// car can push (cones) move, so they do not.
TEST_F(ClassicSceneTest, FixedObstaclesDrawMergedAndMovableOnesDoNot) {
    for (int index : {0, 15}) {
        TearDown();
        SetUp();
        auto& m = load(index);
        int fixed = 0, movable = 0;
        forEachBlinking(*m.levels[index], [&](const Object& o, const MaterialChangeOnCollision&) {
            const bool pushed = o.getComponent<engine::RigidBody>() != nullptr;
            (pushed ? movable : fixed) += 1;
            EXPECT_EQ(o.getComponent<engine::MeshRenderer>()->isStatic, !pushed) << o.name;
        });
        EXPECT_GT(fixed + movable, 0) << "level " << index + 1;
    }
}

// Level 1's tutorial says what the car does: let go of the pedal and it rolls on; the
// brake stops it.
TEST_F(ClassicSceneTest, TheFirstTutorialSaysWhatTheCarDoesWhenThePedalIsReleased) {
    auto& m = load(0);
    const std::string words = m.Level1Tutorial->find("Text")->getComponent<engine::Text>()->text;
    EXPECT_TRUE(m.Level1Tutorial->activeSelf());
    EXPECT_NE(words.find("rolls on"), std::string::npos) << words;
    EXPECT_NE(words.find("brake"), std::string::npos) << words;
    click(m.startKillEngineBtn);
    advance(1.2);
    auto& car = *m.cars[0]->getComponent<engine::CarController>();
    auto& input = engine().input();
    input.setAxis("Vertical", 1);
    advance(1.5);
    input.setAxis("Vertical", 0);
    const float letGo = car.currentSpeed();
    advance(1);
    EXPECT_GT(car.currentSpeed(), letGo * 0.8f) << "rolls on with the pedal released";
    input.setAxis("Vertical", -1);
    bool stopped = false;
    for (int i = 0; i < 90 && !stopped; ++i) {
        frames(1);
        stopped = car.currentSpeed() < 0.5f;
    }
    input.setAxis("Vertical", 0);
    EXPECT_TRUE(stopped) << "the brake stops it";
}

// In the story the lot's screen is the story's: its clock, its paint offers, its
// buttons (the last chapter's next goes on in the City); in Classic there is no clock.
TEST_F(ClassicSceneTest, TheStorysScreenHasItsClockAndItsButtons) {
    Prefs::setInt(keys::Privacy, 1);
    Prefs::setInt(keys::FirstOpen, 1);
    auto& classic = load(0);
    EXPECT_EQ(engine().findObject("DrivingCanvas")->find("CountDownBox"), nullptr) << "Classic has no clock";
    EXPECT_EQ(MyHybridModeGameManager::instance->playedRun(), nullptr);
    EXPECT_EQ(classic.cars[0]->getComponent<engine::CarController>()->maxSpeed, 50);

    int cityLoads = 0;
    engine().scenes().registerScene(std::string(modes::CityScene), {[&](engine::Engine&) { ++cityLoads; }, {}});
    Prefs::setInt(keys::SelectedModeIndex, modes::Hybrid);
    Prefs::setInt(keys::SelectedLevel, 29);
    level_choice::reset();
    ASSERT_TRUE(engine().scenes().loadNow(std::string(modes::ClassicScene)));
    frames(2);
    auto& m = *MyClassicModeGameManager::instance;
    auto& story = *MyHybridModeGameManager::instance;
    EXPECT_EQ(story.playedRun(), &m);
    EXPECT_TRUE(m.levels[29]->activeSelf());
    EXPECT_EQ(m.cars[0]->getComponent<engine::CarController>()->maxSpeed, 30);
    Object* clock = engine().findObject("DrivingCanvas")->find("CountDownBox/CountDown");
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->getComponent<engine::Text>()->text, "09:59");

    click(m.startKillEngineBtn);
    advance(1.2);
    click(m.gameplayAllControls->find("PauseButton"));
    EXPECT_TRUE(m.paused()) << "the story's pause holds the run";
    ASSERT_NE(m.PauseMenu->find("Card/PaintRed"), nullptr);
    click(m.PauseMenu->find("Card/ResumeButton"));
    EXPECT_FALSE(m.paused());

    m.Win();
    ASSERT_TRUE(m.onComReward->object().activeSelf()) << "the last level's car-reward display";
    click(m.onComReward->object().find("Card/NextButton"));
    frames(1);
    EXPECT_EQ(cityLoads, 1);
    EXPECT_EQ(Prefs::getInt(keys::SelectedModeIndex), modes::City);
}

TEST_F(ClassicSceneTest, TheGearBadgeShowsReverseWhileTheBrakeBacksTheCarUp) {
    auto& m = load(0);
    click(m.startKillEngineBtn);
    advance(1.2);
    auto* car = engine::VehicleRegistry::activePlayerVehicle();
    ASSERT_TRUE(car->brakeReverses);
    engine().input().setAxis("Vertical", -1);
    advance(1.5);
    ASSERT_TRUE(car->reversing());
    EXPECT_TRUE(m.gearReverseImg->activeSelf());
    EXPECT_FALSE(m.gearDriveImg->activeSelf());
    EXPECT_EQ(m.gear->value(), 0) << "the lever stays in drive";
    engine().input().setAxis("Vertical", 1);
    advance(2);
    EXPECT_FALSE(car->reversing());
    EXPECT_TRUE(m.gearDriveImg->activeSelf());
    EXPECT_FALSE(m.gearReverseImg->activeSelf());
    engine().input().setAxis("Vertical", 0);
}

TEST_F(ClassicSceneTest, ABrokenLevelFileStopsTheGameWithItsNameAndField) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "bayline_broken_content";
    fs::remove_all(dir);
    fs::copy(BAYLINE_CONTENT_DIR, dir, fs::copy_options::recursive);
    std::ofstream(dir / "levels/classic/07.json") << R"({"title": "x", "ground": 5})";
    try {
        loadClassicContent(dir.string());
        ADD_FAILURE() << "the broken file loaded";
    } catch (const content::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("07.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("ground"), std::string::npos) << e.what();
    }
    // The game itself refuses to start on it.
    const std::string run = "BAYLINE_CONTENT_DIR=" + dir.string() + " " + BAYLINE_GAME + " --headless --frames 1 --data-dir " +
                            (dir / "data").string() + " > " + (dir / "out.txt").string() + " 2>&1";
    const int status = std::system(run.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    std::ifstream out(dir / "out.txt");
    std::string text((std::istreambuf_iterator<char>(out)), {});
    EXPECT_NE(text.find("07.json: ground"), std::string::npos) << text;
    fs::remove_all(dir);
}

// Level 11's barrier: driven at, the closed arm stops the car; waited at, it rises.
TEST_F(ClassicSceneTest, AClosedTicketBarrierIsSolidUntilTheCarWaitsAndItOpens) {
    auto& m = load(10);
    click(m.startKillEngineBtn);
    advance(1.2);
    Object* arm = m.levels[10]->find("BarrierArm0");
    ASSERT_NE(arm, nullptr);
    const float armZ = arm->transform().position().z;  // the lane runs along +Z from the start
    auto& input = engine().input();
    auto& car = *m.cars[0]->getComponent<engine::CarController>();
    input.setAxis("Vertical", 1);
    bool fast = false, stopped = false;
    for (int i = 0; i < 600 && !stopped; ++i) {
        frames(1);
        fast |= car.currentSpeed() > 15;
        stopped = fast && car.currentSpeed() < 1;
    }
    input.setAxis("Vertical", 0);
    ASSERT_TRUE(stopped) << "the drive at the barrier came to a halt";
    const float front = footprintOf(car).front();
    EXPECT_LT(m.cars[0]->transform().position().z + front, armZ + 0.2f) << "stopped at the closed arm";
    EXPECT_EQ(m.phase(), DrivingRun::Phase::Driving);

    // Standing in front of it lifts the arm; then the way is open.
    advance(3);
    input.setAxis("Vertical", 1);
    advance(3);
    input.setAxis("Vertical", 0);
    EXPECT_GT(m.cars[0]->transform().position().z, armZ + 3) << "through once it rose";
}

}  // namespace
