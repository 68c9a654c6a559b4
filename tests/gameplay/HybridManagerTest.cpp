// The story's manager beside the Classic one: the tuning by mode in a fixed order, the
// chapter's clock on the Classic run, one end across both managers, the double, the
// chapter flow with its unlock keys, the City after the last chapter, the paint offers,
// the night chapters and the chapter played.
#include "tests/gameplay/HybridSceneFixture.h"

namespace gameplay_testing {
namespace {

using HybridManagerTest = HybridSceneTest;

// Loads the first chapter once per mode and creation order, and expects the mode alone to decide
// the tuning. The mode and storyCreatedFirst are set before load so that they hold while the scene
// is built. Where Classic leaves a value alone, the expectation comes from a fresh CarController,
// so it follows the defaults if they change.
TEST_F(HybridManagerTest, TheStorysTuningHoldsInTheStoryWhicheverManagerIsCreatedFirstAndClassicsInClassic) {
    struct Case {
        int mode;
        bool storyFirst;
    } cases[] = {{modes::Hybrid, false}, {modes::Hybrid, true}, {modes::Classic, false}, {modes::Classic, true}};
    for (auto c : cases) {
        const bool story = c.mode == modes::Hybrid;
        const std::string what = std::string(story ? "story" : "Classic") + (c.storyFirst ? ", story first" : "");
        Prefs::setInt(keys::SelectedModeIndex, c.mode);
        storyCreatedFirst = c.storyFirst;
        load(0);
        const CarController& car = scene.controller();
        EXPECT_EQ(car.maxSpeed, story ? 30 : 50) << what;
        EXPECT_EQ(car.maxEngineTorque, story ? 400 : CarController().maxEngineTorque) << what;
        EXPECT_EQ(car.maxEngineTorqueAtRPM, story ? 800 : CarController().maxEngineTorqueAtRPM) << what;
        EXPECT_TRUE(VehicleSettings::current().overrideBehavior) << what;
        EXPECT_EQ(VehicleSettings::current().behaviorIndex, story ? 3 : 0) << what;
        EXPECT_EQ(hybrid().playedRun(), story ? &theRun() : nullptr) << what;
        advance(2);
        // The clock starts at 60 and loses the loading frame and these 2 seconds, leaving just
        // under 58, which is shown rounded down as 57. The next 60 seconds overrun it, so the
        // story is lost, while Classic has no clock and keeps driving.
        EXPECT_EQ(manager().countDown->text, story ? "00:57" : "") << what << ": a countdown in the story only";
        advance(60);
        EXPECT_EQ(manager().phase(), story ? DrivingRun::Phase::Lost : DrivingRun::Phase::Driving) << what;
    }
    // The last row was a Classic one, so the car examined here carries Classic's top speed of 50.
    frames(2);
    ASSERT_FALSE(scene.controller().gears.empty());
    EXPECT_NEAR(scene.controller().gears.back().maxSpeed, 50, 1) << "Classic's gear table for its top speed";
}

TEST_F(HybridManagerTest, TheFirstChapterCountsDownAMinuteAndFailsOnceWhenTheTimeIsUp) {
    makeService();
    load(0);
    DrivingRun& run = theRun();
    EXPECT_EQ(manager().countDown->text, "00:59") << "after the first frame";
    // The display drops fractions. Starting a frame short of 60, 0.9 s leaves about 59.1 (00:59),
    // another 0.6 s about 58.5 (00:58), and 58.2 s more about 0.3, which reads 00:00 although the
    // run is still alive. Only the next 0.4 s takes it past zero.
    advance(0.9);
    EXPECT_EQ(manager().countDown->text, "00:59");
    advance(0.6);
    EXPECT_EQ(manager().countDown->text, "00:58");
    advance(58.2);
    EXPECT_EQ(manager().countDown->text, "00:00");
    EXPECT_EQ(run.phase(), DrivingRun::Phase::Driving) << "a few frames left at 59.7 s";
    advance(0.4);
    EXPECT_EQ(run.phase(), DrivingRun::Phase::Lost);
    EXPECT_TRUE(manager().losePanel->activeSelf());
    EXPECT_EQ(manager().loseReasonText->text, "Time is up!");
    // The time left is held at exactly 0 instead of going negative by the part of the frame that
    // overran.
    EXPECT_EQ(hybrid().currentTime, 0);
    EXPECT_TRUE(scene.body().isKinematic());

    // Once: the late park of the same run neither pays nor shows the win panel.
    Prefs::setInt(keys::Coins, 100);
    // Both calls arrive after the run is lost, and neither may change the phase's outcome, the
    // coins or the clock.
    manager().Win();
    hybrid().GameOver();
    advance(3);
    EXPECT_EQ(coins(), 100);
    EXPECT_FALSE(manager().winPanel->activeSelf());
    EXPECT_EQ(hybrid().currentTime, 0);
}

TEST_F(HybridManagerTest, EveryChapterHasItsTimeBudget) {
    struct Case {
        int chapter;
        int seconds;
    } cases[] = {{0, 60}, {1, 120}, {8, 540}, {9, 600}, {10, 600}, {29, 600}};
    // The budget is 60 seconds times the index plus one, capped at 600: index 8 gives 540, index 9
    // reaches 600 and index 10 would be 660 but stays at 600.
    for (auto c : cases) {
        load(c.chapter);
        // One frame has already run by the time load returns, hence the kFrame taken off the
        // budget.
        EXPECT_NEAR(hybrid().currentTime, c.seconds - kFrame, 1e-3) << "chapter index " << c.chapter;
        EXPECT_TRUE(log().contains("Current Time is: " + std::to_string(c.seconds))) << c.chapter;
    }
}

// The interstitial a pause opens runs the clock at 1 for its bar; the run waits.
TEST_F(HybridManagerTest, APauseWithItsInterstitialHoldsTheCarAndTheClock) {
    AdManager_KX& ads = makeService();
    load(2);
    advance(0.5);
    // The car needs speed before the pause, otherwise its standing still below would prove
    // nothing.
    scene.controller().setCurrentSpeed(20);
    hybrid().call("Pause");
    EXPECT_TRUE(manager().PauseMenu->activeSelf());
    ASSERT_TRUE(ads.InterstitialBGPanel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1) << "the panel runs the clock while it is open";
    const float left = hybrid().currentTime;
    const Vec3 at = scene.car->transform().position();
    advance(0.9);
    EXPECT_EQ(hybrid().currentTime, left);
    EXPECT_LT(distance(scene.car->transform().position(), at), 0.01f);
    // Long enough for the interstitial panel to finish. The time scale must then drop to 0,
    // because the pause underneath it is still in force, and not stay at the panel's 1.
    advance(15);
    EXPECT_FALSE(ads.InterstitialBGPanel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(hybrid().currentTime, left);
    hybrid().call("Resume");
    EXPECT_FALSE(manager().PauseMenu->activeSelf());
    advance(1);
    EXPECT_NEAR(hybrid().currentTime, left - 1, 0.05);
}

TEST_F(HybridManagerTest, AChapterWonBeforeTheTimeIsUpNeverFailsByTimeAndPays) {
    // Each run is decided shortly before the minute is up, and the 8 seconds that follow would
    // cross it: 58 + 8 = 66. The parked row starts a second earlier because the car must first
    // drive 6 m and reach the Parking phase while time is left.
    struct Case {
        const char* how;
        double at;  // seconds into the chapter's 60
    } cases[] = {{"Classic Win", 58}, {"story Win", 58}, {"parked", 57}};
    for (auto c : cases) {
        load(0);
        Prefs::setInt(keys::Coins, 100);
        advance(c.at);
        const std::string how = c.how;
        if (how == "Classic Win") manager().Win();
        if (how == "story Win") hybrid().call("Win");
        if (how == "parked") {
            ASSERT_TRUE(driveInto(*scene.parkZone, [&] { return manager().phase() == DrivingRun::Phase::Parking; }))
                << how;
        }
        // Taken once the run is decided, so that a clock still ticking through the park sequence
        // or the win panel would show as a different text.
        const std::string shown = manager().countDown->text;
        advance(8);  // past the minute, and past the park sequence
        EXPECT_EQ(manager().phase(), DrivingRun::Phase::Won) << how;
        EXPECT_FALSE(manager().losePanel->activeSelf()) << how;
        EXPECT_TRUE(manager().winPanel->activeSelf()) << how;
        // A win without hits pays 3 coins on top of the 100 set after loading.
        EXPECT_EQ(coins(), 103) << how;
        EXPECT_EQ(manager().countDown->text, shown) << how << ": the clock stopped with the run";
    }
}

TEST_F(HybridManagerTest, TheRunEndsOnceWhicheverManagerEndsItFirst) {
    using P = DrivingRun::Phase;
    // Every pair crosses the two managers and asks for opposite ends, so the phase must come from
    // the first call. Chapter index 1 has 120 seconds, which keeps the clock from ending the run
    // by itself.
    struct Case {
        const char* first;
        const char* second;
        P phase;
    } cases[] = {{"story GameOver", "Classic Win", P::Lost}, {"Classic GameOver", "story Win", P::Lost},
                 {"story Win", "Classic GameOver", P::Won}, {"Classic Win", "story GameOver", P::Won}};
    auto end = [this](const std::string& how) {
        if (how == "Classic Win") manager().Win();
        if (how == "Classic GameOver") manager().GameOver();
        if (how == "story Win") hybrid().Win();
        if (how == "story GameOver") hybrid().GameOver();
    };
    for (auto c : cases) {
        load(1);
        Prefs::setInt(keys::Coins, 100);
        end(c.first);
        // Read between the two ends: neither the second call nor the 2 seconds after it may move
        // the clock.
        const float left = hybrid().currentTime;
        end(c.second);
        advance(2);
        const std::string what = std::string(c.first) + " then " + c.second;
        EXPECT_EQ(theRun().phase(), c.phase) << what;
        EXPECT_EQ(manager().winPanel->activeSelf(), c.phase == P::Won) << what;
        EXPECT_EQ(manager().losePanel->activeSelf(), c.phase == P::Lost) << what;
        EXPECT_EQ(coins(), c.phase == P::Won ? 103 : 100) << what;
        EXPECT_EQ(hybrid().currentTime, left) << what << ": the clock stopped for good";
    }
}

TEST_F(HybridManagerTest, TheDoublePaysTwiceTheChaptersCoinsOnceTheAdIsWatched) {
    AdManager_KX& ads = makeService();
    load(4);
    Prefs::setInt(keys::Coins, 10);
    // Two hits bring the win down from 3 coins to 1, so the balance goes 10 to 11, and the double
    // then adds 2 to make 13.
    manager().collisionsCount = 2;  // hits count on the run the driving components address
    manager().Win();
    EXPECT_EQ(coins(), 11);
    ASSERT_TRUE(waitForAd(12)) << "the interstitial after the win";
    // The win brings its own interstitial, which has to be watched and closed before the double is
    // requested, so that the next ad waited for is the rewarded one.
    watchAndClose(kAdSeconds + 0.5);
    advance(1.5);

    hybrid().call("DoubleReward");
    EXPECT_TRUE(ads.RewardBGPanel->activeSelf());
    EXPECT_EQ(coins(), 11) << "nothing before the ad pays out";
    ASSERT_TRUE(waitForAd(12));
    watchAndClose(kAdSeconds + 0.5);
    advance(1.5);
    EXPECT_EQ(coins(), 13);
    EXPECT_EQ(manager().finishScoreTmpText->text, "2");
    EXPECT_EQ(manager().coinText->text, "13");
    // Calls the payout directly, without an ad, to show that the chapter's double is already used
    // up.
    hybrid().Give2XReward();
    EXPECT_EQ(coins(), 13) << "once per won chapter";
}

TEST_F(HybridManagerTest, NextAndTheSkipRaiseBothUnlockCountsAndPlayTheNextChapter) {
    // The story's count is raised to the next chapter's index but never lowered: from chapter
    // index 4, a stored 0 or 2 becomes 5 and a 9 stays 9. The other count simply goes up by one, 7
    // to 8.
    struct Case {
        const char* op;
        int storyUnlocks, storyUnlocksAfter;
    } cases[] = {{"nextLevel", 0, 5}, {"nextLevel", 9, 9}, {"GiveRewardLevelSkip", 2, 5}};
    for (auto c : cases) {
        Prefs::setInt(keys::Unlocks, 7);
        Prefs::setInt(keys::HybridUnlocks, c.storyUnlocks);
        Prefs::setInt(keys::CurrentLevel, 12);
        Prefs::setInt(keys::RedColor, 1);
        load(4);
        // The stored keys are checked before any frame runs, and the rebuild is looked for only
        // after the frames below, so the count of builds is remembered here.
        const int before = builds;
        hybrid().call(c.op);
        EXPECT_TRUE(manager().loadingPanel->activeSelf()) << c.op;
        EXPECT_EQ(Prefs::getInt(keys::Unlocks), 8) << c.op;
        EXPECT_EQ(Prefs::getInt(keys::HybridUnlocks), c.storyUnlocksAfter) << c.op;
        EXPECT_EQ(Prefs::getInt(keys::SelectedLevel), 5) << c.op << ": the chapter to continue with";
        EXPECT_EQ(Prefs::getInt(keys::CurrentLevel), 12) << c.op << ": Classic's own progress stays";
        EXPECT_EQ(Prefs::getInt(keys::RedColor), 0) << c.op;
        frames(3);
        ASSERT_GT(builds, before) << c.op;
        EXPECT_TRUE(manager().levels[5]->activeSelf()) << c.op;
        // Chapter index 5 has 6 times 60 seconds, and the tolerance covers the frames already run.
        EXPECT_NEAR(hybrid().currentTime, 360, 0.1) << c.op;
    }
}

TEST_F(HybridManagerTest, AfterTheLastChapterTheStoryGoesOnInTheCityAtItsFirstLevel) {
    struct Case {
        const char* how;
    } cases[] = {{"nextLevel"}, {"GiveRewardLevelSkip"}, {"the run's next"}};
    for (auto c : cases) {
        // Each row ends with City as the selected mode, so the story has to be selected again
        // before the next one.
        Prefs::setInt(keys::SelectedModeIndex, modes::Hybrid);
        Prefs::setInt(keys::Unlocks, 3);
        // A stored City level other than the first, so that the 0 expected below can only come
        // from the hand-over and not from an earlier choice.
        Prefs::setInt(keys::CitySelectedLevel, 7);
        level_choice::reset();
        load(29);
        const int loads = cityLoads;
        const std::string how = c.how;
        if (how == "the run's next") theRun().playNext();  // what the in-game autopilot presses
        else hybrid().call(c.how);
        frames(1);
        EXPECT_EQ(cityLoads, loads + 1) << how;
        EXPECT_EQ(engine().scenes().activeName(), modes::CityScene) << how;
        EXPECT_EQ(Prefs::getInt(keys::SelectedModeIndex), modes::City) << how;
        EXPECT_EQ(MyUiControllerLevelFields::CitycurrentLevel, 0) << how << ": City level 1";
        EXPECT_EQ(level_choice::resolveCity(), 0) << how;
        // Index 29 is the last chapter, yet the count still rises to 30 as though another
        // followed.
        EXPECT_EQ(Prefs::getInt(keys::HybridUnlocks), 30) << how;
        EXPECT_EQ(Prefs::getInt(keys::Unlocks), 4) << how;
    }
}

TEST_F(HybridManagerTest, APaintOfferPaidByAnAdRepaintsTheCarAtOnce) {
    makeService();
    load(3);
    const Color before = manager().carPaints[0]->color;
    hybrid().call("SetCarColorToYellowOnReward");
    // The request only marks the offer as pending. The paint and the CarColor key change after the
    // ad has been watched and closed.
    EXPECT_EQ(Prefs::getInt(keys::YellowColor), 1);
    EXPECT_EQ(manager().carPaints[0]->color, before);
    ASSERT_TRUE(waitForAd(12));
    watchAndClose(kAdSeconds + 0.5);
    advance(1.5);
    EXPECT_EQ(Prefs::getInt(keys::CarColor), 1);
    // The fixture creates its paints with green at 0.5, so a value above 0.8 shows that this
    // material itself was recoloured.
    EXPECT_GT(manager().carPaints[0]->color.g, 0.8f) << "yellow";
    EXPECT_TRUE(log().contains("Yaha pe Car ka color change krna hai"));
    hybrid().call("Retry");
    frames(3);
    EXPECT_EQ(Prefs::getInt(keys::YellowColor), 0) << "the way out clears the offers";
}

TEST_F(HybridManagerTest, ChaptersSevenAndEightAreNightChapters) {
    // Indexes 6 and 7 are the seventh and eighth chapters, with a day chapter on either side.
    // Index 8 is loaded straight after a night one, so it also shows that the dark sky and ambient
    // light do not linger.
    for (int chapter : {5, 6, 7, 8}) {
        load(chapter);
        const bool night = chapter == 6 || chapter == 7;
        auto& look = RenderSettings::of(engine());
        EXPECT_EQ(look.skybox, night ? nightSky : daySky) << "chapter index " << chapter;
        EXPECT_FLOAT_EQ(look.ambientLight.g, night ? 75.0f / 255.0f : RenderSettings().ambientLight.g);
    }
}

TEST_F(HybridManagerTest, ThePickedChapterIsPlayedAndTheStartUpPathContinuesTheStorysOwn) {
    struct Case {
        const char* what;
        int picked;         // -1: the start-up path
        int storyStored;    // "SelectedLevel", -1: absent
        int played;
    } cases[] = {
        {"start-up path", -1, 12, 12},
        {"start-up path, fresh install", -1, -1, 0},
        {"start-up path, stored index past the last chapter: the nearest", -1, 42, 29},
        {"picked on the story screen", 4, 12, 4},
    };
    for (auto c : cases) {
        // An absent key is a case of its own here, so everything stored by the previous row is
        // wiped, and the mode must then be set again.
        Prefs::deleteAll();
        Prefs::setInt(keys::SelectedModeIndex, modes::Hybrid);
        Prefs::setInt(keys::CurrentLevel, 20);  // Classic's progress: not the story's
        if (c.storyStored >= 0) Prefs::setInt(keys::SelectedLevel, c.storyStored);
        level_choice::reset();
        load(c.picked);
        EXPECT_EQ(hybrid().levelIndex(), c.played) << c.what;
        // Goes through all the level roots, since a second root left active would put two chapters
        // in the scene at once.
        for (int i = 0; i < level_choice::kClassicLevelCount; ++i) {
            EXPECT_EQ(manager().levels[static_cast<std::size_t>(i)]->activeSelf(), i == c.played) << c.what;
        }
        // The car must stand at the played chapter's own marker: index 12 gives x = -60 + 4 * 12 =
        // -12.
        EXPECT_LT(distance(scene.car->transform().position(), startOf(c.played)), 0.05f) << c.what;
    }
}

}  // namespace
}  // namespace gameplay_testing
