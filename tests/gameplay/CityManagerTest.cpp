// The City manager on its scene: set-up per level, scoring and the double, the way out
// after the last level, the countdown, the pause hold, the respawn and the paint offers.
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/services/AnalyticsService.h"
#include "tests/gameplay/CitySceneFixture.h"

namespace gameplay_testing {
namespace {

using CityManagerTest = CitySceneTest;

// Levels are counted from 0 here. The preferences are written before each load because set-up
// reads the chosen car and the coins from them; the third case stores a car number that does not
// exist and must end up with the first car.
TEST_F(CityManagerTest, SetUpShowsTheTownAndTheLevelTunesTheCarAndSetsTheBudget) {
    struct Case {
        int level;
        int selectedCar;
        bool spare;
        float budget;
    } cases[] = {{0, 0, false, 300}, {9, 1, true, 1200}, {15, 7 /* no car 7: car 0 drives */, false, 1200}};
    for (auto c : cases) {
        Prefs::setInt(keys::SelectedCar, c.selectedCar);
        Prefs::setInt(keys::Coins, 55);
        load(c.level);
        auto& m = manager();
        EXPECT_EQ(MyCityModeGameManager::instance, &m);
        EXPECT_TRUE(m.city->activeSelf());
        for (int i = 0; i < level_choice::kCityLevelCount; ++i) {
            // Checks all the level roots and not just the chosen one, so a root left visible from
            // another level fails the test.
            EXPECT_EQ(m.levelsCityMode[static_cast<std::size_t>(i)]->activeSelf(), i == c.level) << c.level;
        }
        Object* driven = c.spare ? scene.spareCar : scene.car;
        EXPECT_TRUE(driven->activeSelf());
        EXPECT_LT(distance(driven->transform().position(), startOf(c.level)), 0.01f) << c.level;
        EXPECT_EQ(m.rb, driven->getComponent<RigidBody>());
        EXPECT_EQ(m.car->maxSpeed, 80);
        EXPECT_EQ(m.currentTime, c.budget);
        EXPECT_EQ(m.coinText->text, "55");
        // Until a checkpoint is reached, the respawn point is the level's own start object.
        EXPECT_EQ(&m.spawnPoint->object(), m.levelsStartPosition[static_cast<std::size_t>(c.level)]);
    }
}

TEST_F(CityManagerTest, TheWheelWaitsForTheEngineStartWhenChosenAndTheCountdownStartsWithIt) {
    Prefs::setInt(keys::DRVControls, 2);
    load(0);
    EXPECT_FALSE(manager().steeringWheel->activeSelf());
    EXPECT_EQ(VehicleSettings::current().mobileController, MobileController::SteeringWheel)
        << "the stored layout holds from start-up";
    EXPECT_EQ(manager().countDown->text, "05:00") << "the budget shows from the start";
    // Three seconds pass before the engine start, so a clock that began at load would already have
    // dropped below 300.
    advance(3);
    EXPECT_EQ(manager().currentTime, 300) << "the clock waits for the engine";
    manager().call("MainControlsAnimation");
    EXPECT_TRUE(manager().steeringWheel->activeSelf());
    EXPECT_EQ(manager().countDown->text, "05:00");
    advance(1.05);
    // The display drops the fraction: 300 - 1.05 leaves 298.95, shown as 298 seconds, which is
    // 04:58.
    EXPECT_EQ(manager().countDown->text, "04:58");
}

TEST_F(CityManagerTest, WinPaysByHitsAndTheDoublePaysTwiceThatOnce) {
    struct Case {
        int hits, paid;
    } cases[] = {{0, 3}, {1, 2}, {2, 1}, {3, 0}, {4, 0}};
    for (auto c : cases) {
        load(2);
        Prefs::setInt(keys::Coins, 100);
        manager().collisionsCount = c.hits;
        manager().Win();
        EXPECT_TRUE(manager().winPanel->activeSelf()) << c.hits;
        EXPECT_TRUE(scene.body().isKinematic());
        EXPECT_EQ(coins(), 100 + c.paid) << c.hits;
        manager().Give2XReward();
        manager().Give2XReward();
        // The double adds twice the pay on top of the pay itself. With one hit, 100 becomes 102 at
        // the win and 106 after the double; a second double that counted would give 110.
        EXPECT_EQ(coins(), 100 + 3 * c.paid) << "doubled once, " << c.hits << " hits";
        if (c.hits < 4) {
            EXPECT_EQ(manager().finishScoreTmpText->text, std::to_string(2 * c.paid));
        }
        manager().GameOver();
        EXPECT_FALSE(manager().losePanel->activeSelf()) << "a run ends once";
    }
}

TEST_F(CityManagerTest, AfterTheLastLevelNextGoesBackToTheMenuAndABadIndexNeverCrashes) {
    // Index 19 is the last of the 20 levels, so the next index, 20, has no level root.
    load(19);
    Prefs::setInt(keys::CityUnlocks, 19);
    manager().call("nextLevelCityMode");
    EXPECT_TRUE(manager().loadingPanel->activeSelf());
    EXPECT_EQ(Prefs::getInt(keys::CityUnlocks), 20);
    EXPECT_EQ(Prefs::getInt(keys::CitySelectedLevel), 20) << "the level to continue with";
    frames(4);
    EXPECT_EQ(menuLoads, 1) << "no level 21: the menu";
    struct Case {
        int stored;
        int played;  // past the last level: the City is finished
        // This is a running total over the whole test. It stays at 1 for -3, which falls back to
        // the first level, and rises to 2 for 25, which goes to the menu.
        int menuLoads;
        const char* logged;
    } cases[] = {{-3, 0, 1, "\"CitySelectedLevel\" -3 names no level; playing level 1"},
                 {25, 25, 2, "City level index 25 names no level"}};
    for (const Case& c : cases) {
        // Clears the level picked earlier in the test, so that the stored number decides. For the
        // same reason the scene is loaded with loadScene() and not with load(index), which would
        // pick a level.
        level_choice::reset();
        Prefs::setInt(keys::CitySelectedLevel, c.stored);
        loadScene();
        frames(2);
        EXPECT_EQ(menuLoads, c.menuLoads) << c.stored;
        EXPECT_TRUE(log().contains(c.logged)) << c.stored;
        EXPECT_EQ(MyUiControllerLevelFields::CitycurrentLevel, c.played) << c.stored;
    }
}

TEST_F(CityManagerTest, TheCountdownFailsOnceAtZeroHoldsWhilePausedAndStopsWithTheRun) {
    AdManager_KX& ads = makeService();
    load(0);
    manager().call("MainControlsAnimation");
    // Shortens the 300-second budget. One second then runs off, which leaves about two for the
    // pause and the resume below.
    manager().currentTime = 3;
    advance(1);
    manager().call("Pause");
    ASSERT_TRUE(ads.InterstitialBGPanel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1) << "the City pause leaves the clock running";
    const float paused = manager().currentTime;
    // Five seconds is longer than what is left on the clock, so a countdown that kept running
    // would have failed the run here. As the time scale stays at 1, the hold has to come from the
    // countdown itself.
    advance(5);
    EXPECT_EQ(manager().currentTime, paused) << "the countdown holds behind the pause menu";
    EXPECT_FALSE(manager().losePanel->activeSelf());
    manager().call("Resume");
    advance(2.2);
    EXPECT_TRUE(manager().losePanel->activeSelf());
    EXPECT_EQ(manager().countDown->text, "00:00");
    EXPECT_EQ(manager().loseReasonText->text, "Time is up!");
    EXPECT_EQ(manager().currentTime, 0);

    load(1);  // a won run stops its clock
    manager().call("MainControlsAnimation");
    advance(1);
    manager().Win();
    // Keeps the text shown at the win; after three more seconds a clock still running would show
    // another value.
    const std::string shown = manager().countDown->text;
    advance(3);
    EXPECT_EQ(manager().countDown->text, shown);
    EXPECT_FALSE(manager().losePanel->activeSelf());
}

TEST_F(CityManagerTest, RespawnPutsTheCarAtTheLastCheckpointAtRestAndHoldsItHalfASecond) {
    load(4);
    manager().call("MainControlsAnimation");
    auto& body = scene.body();
    scene.controller().setCurrentSpeed(30);
    // Lets the car leave its start, so that the respawn has a distance to undo.
    advance(0.3);
    manager().call("Respawn");
    EXPECT_LT(distance(scene.car->transform().position(), startOf(4)), 0.01f) << "before any checkpoint: the start";
    EXPECT_FALSE(scene.controller().enabled());
    EXPECT_EQ(body.drag(), 100);
    // The two steps lie on either side of the half second: 0.4 s is still held, 0.6 s is released.
    // High drag and the disabled controller hold the car, and both must be back to normal
    // afterwards or it could not drive on.
    advance(0.4);
    EXPECT_LT(distance(scene.car->transform().position(), startOf(4)), 0.1f) << "held there";
    advance(0.2);
    EXPECT_TRUE(scene.controller().enabled());
    EXPECT_FLOAT_EQ(body.drag(), 0.01f);

    // Reaching the checkpoint hides it, which is the sign that the drive-in is complete. From then
    // on its marker is the respawn point.
    ASSERT_TRUE(driveInto(*scene.checkpoint, [&] { return !scene.checkpoint->activeSelf(); }));
    EXPECT_EQ(manager().spawnPoint, &scene.checkpointRespawn->transform());
    manager().call("Respawn");
    const Vec3 at = scene.checkpointRespawn->transform().position();
    EXPECT_LT(distance(scene.car->transform().position(), at), 0.01f);
    // The fixture turns the marker by 90 degrees; yaw() is in radians, hence the division.
    EXPECT_NEAR(scene.car->transform().rotation().yaw() / kDegToRad, 90, 0.5) << "facing along the route";
    EXPECT_LT(body.velocity().length(), 0.01f) << "at rest";
}

TEST_F(CityManagerTest, TheBayCountsOnlyWithThePassengerAboardWhoBoardsOnlyForACarStandingStill) {
    load(2);
    build([&] { addPassenger(); });
    frames(1);
    // Stops driving as soon as the banner appears. The car is in the bay but must remain free to
    // move, or it could never go and fetch the passenger.
    ASSERT_TRUE(driveInto(*scene.parkZone, [&] { return manager().instructionPanel->activeSelf(); }));
    EXPECT_EQ(manager().instructionPanelText->text, "Pickup the Passenger from Marked place");
    EXPECT_FALSE(scene.body().isKinematic()) << "no park without the passenger";
    EXPECT_EQ(manager().phase(), DrivingRun::Phase::Driving);

    // Through the stop at speed: nobody boards.
    const Vec3 stop = scene.passengerStop->transform().position();
    // Placed 8 units short of the stop with the brake released, so the car crosses the zone
    // without standing in it.
    scene.car->transform().setPose({stop.x, kCarHeight, stop.z - 8}, Quat{});
    scene.controller().setBrakeInput(0);
    scene.controller().setCurrentSpeed(30);
    advance(1.5);
    EXPECT_TRUE(scene.passenger->activeSelf());
    backOff(*scene.passengerStop, 20);  // out of the zone: the wait starts over
    frames(2);
    // Standing still in it for a second and a half boards the passenger.
    scene.car->transform().setPose({stop.x, kCarHeight, stop.z}, Quat{});
    // Both the leftover speed and the released brake have to be undone, since only a car at rest
    // counts towards boarding.
    scene.body().setVelocity({});
    scene.controller().setBrakeInput(1);
    // The checks fall at 1.0 s and 2.0 s, one on each side of the wait of a second and a half.
    advance(1.0);
    EXPECT_TRUE(scene.passenger->activeSelf()) << "not yet";
    advance(1.0);
    EXPECT_FALSE(scene.passenger->activeSelf());
    EXPECT_TRUE(scene.passengerStop->getComponent<PassengerStop>()->aboard());

    // The same bay that only showed the banner before now parks the car, because the passenger is
    // aboard.
    ASSERT_TRUE(driveInto(*scene.parkZone, [&] { return scene.body().isKinematic(); }));
    EXPECT_EQ(manager().phase(), DrivingRun::Phase::Parking);
}

TEST_F(CityManagerTest, APaintOfferAsksOneAdPerColourAndRepaintsTheCarWhenWatched) {
    AdManager_KX& ads = makeService();
    load(3);
    // A copy of the colour, so the later comparisons are not affected when the paint changes.
    const Color before = manager().carPaints[0]->color;
    manager().call("SetCarColorToRedOnReward");
    EXPECT_EQ(Prefs::getInt(keys::RedColor), 1) << "the flag is set before the ad";
    EXPECT_EQ(manager().carPaints[0]->color, before) << "nothing before the ad pays out";
    ASSERT_TRUE(waitForAd(12));
    // Watches for half a second longer than the ad lasts, so the ad is closed only after it has
    // earned the reward.
    watchAndClose(kAdSeconds + 0.5);
    advance(1.5);
    EXPECT_EQ(Prefs::getInt(keys::CarColor), 0);
    EXPECT_NE(manager().carPaints[0]->color, before) << "the car in use is repainted at once";
    EXPECT_GT(manager().carPaints[0]->color.r, 0.7f);

    // Hidden by hand, so that the panel can be visible again only if the next call opens a new
    // offer.
    ads.RewardBGPanel->setActive(false);
    manager().call("SetCarColorToRedOnReward");
    EXPECT_FALSE(ads.RewardBGPanel->activeSelf()) << "one offer per colour and level";
    manager().call("SetCarColorToBlueOnReward");
    EXPECT_TRUE(ads.RewardBGPanel->activeSelf());
    // The blue offer is flagged under GreenColor, and the red flag is down once it has been asked
    // for.
    EXPECT_EQ(Prefs::getInt(keys::GreenColor), 1);
    EXPECT_EQ(Prefs::getInt(keys::RedColor), 0);

    manager().call("Retry");
    frames(3);
    for (auto key : {keys::RedColor, keys::YellowColor, keys::GreenColor}) EXPECT_EQ(Prefs::getInt(key), 0) << key;
}

TEST_F(CityManagerTest, EachRunSendsItsStartAndOneEndToAnalytics) {
    makeService();
    AnalyticsService::of(engine()).waitForChecks();
    load(6);
    manager().GameOver();
    // The run has already ended with GameOver, so this win must not send a second level_end.
    manager().Win();
    std::ifstream in(AnalyticsService::of(engine()).eventsFile());
    std::vector<std::string> names;
    // The events file holds one JSON object per line. A broken line makes parse throw, which fails
    // the test.
    for (std::string line; std::getline(in, line);) names.push_back(nlohmann::json::parse(line)["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"level_start", "level_end"}));
}

}  // namespace
}  // namespace gameplay_testing
