// The Classic manager on its scene: set-up by mode, scoring, the car-reward display,
// level flow, lighting, pause and the driving-screen widgets.
#include "game/gameplay/SuccessBonus.h"
#include "tests/gameplay/ClassicSceneFixture.h"

namespace gameplay_testing {
namespace {

using ClassicManagerTest = ClassicSceneTest;

// The second half only works because Retry builds a new scene: the stored privacy flag of 1
// carries over, and manager() then returns the new manager, so no reference to the old one may be
// kept across the reload.
TEST_F(ClassicManagerTest, ThePrivacyPanelShowsOnTheFirstVisitOnly) {
    load();
    EXPECT_TRUE(manager().PrivacyPanel->activeSelf());
    EXPECT_EQ(Prefs::getInt(keys::Privacy), 1);
    manager().Retry();
    EXPECT_TRUE(manager().loadingPanel->activeSelf());
    // Retry only raises the loading panel at first; the new scene stands within these three
    // frames.
    frames(3);
    EXPECT_FALSE(manager().PrivacyPanel->activeSelf()) << "a later visit";
}

// City mode shares the manager but must leave the scene as it was built. The expected values of
// the City case are therefore the untouched ones: all 30 level roots active, an empty coin text
// and a top speed of 120, against one root, "40" and 50 after a full set-up.
TEST_F(ClassicManagerTest, SetUpRunsInClassicAndHybridAndStopsAfterTheCarChoiceInCity) {
    struct Case {
        int mode;
        bool setUp;
    } cases[] = {{modes::Classic, true}, {modes::Hybrid, true}, {modes::City, false}};
    for (auto c : cases) {
        Prefs::setInt(keys::SelectedModeIndex, c.mode);
        Prefs::setInt(keys::Coins, 40);
        Prefs::setInt(keys::CurrentLevel, 5);   // Classic's level to continue with
        Prefs::setInt(keys::SelectedLevel, 5);  // the story's
        // The vehicle settings are shared between loads, so the override is cleared here;
        // otherwise the Classic case would leave it on and the City case could not show that
        // nobody sets it.
        VehicleSettings::current().overrideBehavior = false;
        // With no level picked, load() has to fall back on the stored level 5.
        level_choice::reset();
        load();
        auto& m = manager();
        int activeLevels = 0;
        for (auto* root : m.levels) activeLevels += root->activeSelf();
        EXPECT_EQ(activeLevels, c.setUp ? 1 : 30) << "mode " << c.mode;
        // True in every mode for different reasons: set-up keeps this root as the chosen level,
        // while City switches no root off.
        EXPECT_EQ(m.levels[5]->activeSelf(), true) << "mode " << c.mode;
        EXPECT_EQ(m.coinText->text, c.setUp ? "40" : "") << "mode " << c.mode;
        EXPECT_EQ(scene.controller().maxSpeed, c.setUp ? 50 : 120) << "mode " << c.mode;
        EXPECT_EQ(VehicleSettings::current().overrideBehavior, c.setUp) << "mode " << c.mode;
        EXPECT_EQ(VehicleSettings::current().behaviorIndex, 0);
        // Start runs in every mode.
        EXPECT_EQ(MyClassicModeGameManager::instance, &m);
        ASSERT_NE(m.audioSource, nullptr);
        EXPECT_EQ(m.audioSource->spatialBlend, 0);
        EXPECT_EQ(MySoundController::instance->musicVolume, 0.4f);
        // The default of -1 cannot be confused with car 0, so this passes only if the key was
        // really stored.
        EXPECT_EQ(Prefs::getInt(keys::SelectedCar, -1), 0) << "created when missing";
    }
}

// An index without a car must fall back to car 0 instead of leaving the level with no car to
// drive.
TEST_F(ClassicManagerTest, TheCarStandsAtItsLevelsStartAndOnlyTheSelectedCarShows) {
    struct Case {
        int level, selected;
        bool spare;
    } cases[] = {{0, 0, false}, {12, 1, true}, {3, 5, false} /* no car 5: car 0 drives */};
    for (auto c : cases) {
        Prefs::setInt(keys::SelectedCar, c.selected);
        load(c.level);
        Object* driven = c.spare ? scene.spareCar : scene.car;
        EXPECT_EQ(manager().currentCarIndex, c.spare ? 1 : 0) << "selected " << c.selected;
        EXPECT_TRUE(driven->activeSelf());
        // The two states must differ, so exactly one of the two cars is visible, whichever it is.
        EXPECT_NE(scene.car->activeSelf(), scene.spareCar->activeSelf());
        Vec3 at = driven->transform().position();
        EXPECT_NEAR(at.x, startOf(c.level).x, 0.05) << "level " << c.level;
        EXPECT_NEAR(at.z, startOf(c.level).z, 0.05) << "level " << c.level;
        // Each level's start is turned by as many degrees as its index, which shows that the
        // rotation is taken over along with the position. Level 12 expects a forward x of sin(12
        // degrees), about 0.208, and level 0 expects 0.
        EXPECT_NEAR(driven->transform().forward().x, std::sin(c.level * kDegToRad), 1e-3);
    }
}

// Level index 3 is the boundary: it matches no tutorial, so all three panels and all three hands
// must stay hidden there.
TEST_F(ClassicManagerTest, ATutorialShowsOnTheFirstThreeLevelsOnly) {
    for (int level : {0, 1, 2, 3}) {
        load(level);
        auto& m = manager();
        Object* tutorials[] = {m.Level1Tutorial, m.Level2Tutorial, m.Level3Tutorial};
        Object* hands[] = {m.Level1TutorialHand, m.Level2TutorialHand, m.Level3TutorialHand};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(tutorials[i]->activeSelf(), i == level) << "level " << level << " tutorial " << i;
            EXPECT_EQ(hands[i]->activeSelf(), i == level) << "level " << level << " hand " << i;
        }
    }
}

// A clean run pays 3 and each hit takes 1 off. With 2 hits the balance goes from 100 to 101 and
// the texts read "1" and "2". Three hits still write "0", while four pay nothing and leave both
// texts empty.
TEST_F(ClassicManagerTest, WinPaysByHitCountShowsTheAmountAndTwiceItAndFreezesTheCar) {
    struct Case {
        int hits, paid;
        const char *shown, *doubled;
    } cases[] = {{0, 3, "3", "6"}, {1, 2, "2", "4"}, {2, 1, "1", "2"}, {3, 0, "0", "0"}, {4, 0, "", ""}};
    for (auto c : cases) {
        load();
        Prefs::setInt(keys::Coins, 100);
        // The hit count is set directly, so the payout is tested without driving into anything and
        // without the fourth hit ending the run before Win is called.
        manager().collisionsCount = c.hits;
        manager().call("Win");
        EXPECT_EQ(coins(), 100 + c.paid) << c.hits << " hits";
        EXPECT_EQ(manager().finishScoreTmpText->text, c.shown) << c.hits << " hits";
        EXPECT_EQ(manager().finish2xScoreText->text, c.doubled) << c.hits << " hits";
        EXPECT_TRUE(manager().winPanel->activeSelf());
        EXPECT_TRUE(scene.body().isKinematic());
    }
}

// The reward panel replaces the win panel, so just one of them may be open after a win. Marks add
// up ticks and lines, three of each at most: 6 at index 29 means the whole display is lit, and 0
// at index 8 means the panel opens with none of them shown.
TEST_F(ClassicManagerTest, WinShowsTheCarRewardStageOfTheLevel) {
    struct Case {
        int level;
        bool reward;
        int marks;  // ticks and lines shown
        int selectedCar;
    } cases[] = {{1, false, 0, 1}, {3, false, 0, 1}, {2, true, 2, 1},
                 {8, true, 0, 0},  {28, true, 4, 2}, {29, true, 6, 3}};
    for (auto c : cases) {
        // Car 1 is selected before each load, so a 0, 2 or 3 afterwards must have been written
        // during the case. At index 2 the expected 1 reads the same whether it was kept or written
        // again.
        Prefs::setInt(keys::SelectedCar, 1);
        load(c.level);
        manager().Win();
        EXPECT_EQ(scene.rewardPanel->activeSelf(), c.reward) << "level index " << c.level;
        EXPECT_EQ(manager().winPanel->activeSelf(), !c.reward) << "level index " << c.level;
        EXPECT_EQ(shownTicks(), c.marks) << "level index " << c.level;
        EXPECT_EQ(Prefs::getInt(keys::SelectedCar), c.selectedCar) << "level index " << c.level;
    }
}

// The first end decides the phase, the panel and the payout, and a later call must change none of
// them. A second Win that paid again would give 106 instead of 103, and a Win after GameOver would
// give 103 instead of 100.
TEST_F(ClassicManagerTest, ARunEndsOnceWhicheverEndComesFirst) {
    struct Case {
        const char* first;
        const char* second;
        bool won;
    } cases[] = {{"GameOver", "Win", false}, {"Win", "GameOver", true}, {"GameOver", "GameOver", false},
                 {"Win", "Win", true}};
    for (auto c : cases) {
        load();
        Prefs::setInt(keys::Coins, 100);
        manager().call(c.first);
        manager().call(c.second);
        EXPECT_TRUE(scene.body().isKinematic()) << c.first << " then " << c.second;
        EXPECT_EQ(manager().losePanel->activeSelf(), !c.won) << c.first << " then " << c.second;
        EXPECT_EQ(manager().winPanel->activeSelf(), c.won) << c.first << " then " << c.second;
        EXPECT_EQ(coins(), c.won ? 103 : 100) << "paid once, and never after a failure";
        EXPECT_EQ(manager().phase(), c.won ? DrivingRun::Phase::Won : DrivingRun::Phase::Lost);
    }
}

// Parking closes the way to failure but not to victory: GameOver is ignored from then on, while
// Win still ends the run.
TEST_F(ClassicManagerTest, AParkedCarCannotFailAndEveryRunHasANewId) {
    load();
    // The id is copied out because the reloads below replace the manager it came from.
    const auto first = manager().runId();
    ASSERT_TRUE(manager().beginParking());
    EXPECT_FALSE(manager().beginParking()) << "parks once";
    manager().GameOver();
    EXPECT_FALSE(manager().losePanel->activeSelf()) << "a parked run cannot fail";
    manager().Win();
    EXPECT_TRUE(manager().winPanel->activeSelf());
    for (int reload = 0; reload < 3; ++reload) {
        // Taken afresh in each round, so the id has to rise with every single reload and not just
        // once over the three.
        const auto before = manager().runId();
        manager().Retry();
        frames(3);
        EXPECT_GT(manager().runId(), before) << "a reloaded run is told apart even at the same address";
    }
    EXPECT_GT(manager().runId(), first);
}

TEST_F(ClassicManagerTest, WinAndPauseOpenTheInterstitialPanelOfTheAdService) {
    AdManager_KX& ads = makeService();
    for (const char* op : {"Win", "GameOver", "Pause", "Exit"}) {
        load();
        // The same ad service is used through all four loads, so the panel opened by the previous
        // operation is closed first. Without this, a later operation that opened nothing would
        // still pass.
        ads.InterstitialBGPanel->setActive(false);
        manager().call(op);
        EXPECT_TRUE(ads.InterstitialBGPanel->activeSelf()) << op;
    }
}

// The doubled amount comes on top of the win's own payment: two hits pay 1, the double adds 2, and
// the balance goes 10, 11, 13.
TEST_F(ClassicManagerTest, DoublingAfterATwoHitWinPaysTwiceTheAmountOnceTheRewardedAdIsWatched) {
    AdManager_KX& ads = makeService();
    load();
    Prefs::setInt(keys::Coins, 10);
    manager().collisionsCount = 2;
    manager().Win();
    EXPECT_EQ(coins(), 11);
    // The win brings its own interstitial. It is watched and closed before the double is asked
    // for, so that the next ad waited for is the rewarded one.
    ASSERT_TRUE(waitForAd(12)) << "the interstitial after the win";
    watchAndClose(kAdSeconds + 0.5);
    advance(1.5);

    manager().call("DoubleReward");
    EXPECT_TRUE(ads.RewardBGPanel->activeSelf());
    EXPECT_EQ(coins(), 11) << "nothing before the ad pays out";
    ASSERT_TRUE(waitForAd(12));
    watchAndClose(kAdSeconds + 0.5);
    advance(1.5);
    EXPECT_EQ(coins(), 13);
    EXPECT_EQ(manager().doubleCoin, 2);
    EXPECT_EQ(manager().finishScoreTmpText->text, "2");
    EXPECT_EQ(manager().coinText->text, "13") << "the counter shows the balance after the payout";

    // Called directly, without another ad, to show that the once-per-run rule sits in the payout
    // itself. A second payment would make the balance 15.
    manager().Give2XReward();  // a second doubling ad
    EXPECT_EQ(coins(), 13) << "the double is paid once per run";
}

// The success panel's meter multiplies the level's reward shown on the panel, pays the
// product it shows on top of the finish, once, and the counter shows the new balance.
TEST_F(ClassicManagerTest, TheBonusMeterPaysTheProductItShowsOnceAndTheCounterShowsTheBalance) {
    load();
    Prefs::setInt(keys::Coins, 100);
    // Win has to come first: it writes the "3" that the meter multiplies and pays that 3, taking
    // the balance to 103.
    manager().Win();
    ASSERT_EQ(manager().finishScoreTmpText->text, "3");
    auto& bonus = manager().winPanel->createChild("Arrow").addComponent<SuccessBonus>();
    // The meter works on the same text that Win filled, so the reward it multiplies and the
    // product it shows share one widget.
    bonus.textMeshProUGUI = manager().finishScoreTmpText;
    bonus.watchVideoForSuccessBonus();
    bonus.GiveReward("4x");
    EXPECT_EQ(manager().finishScoreTmpText->text, "3 * 4 = 12");
    // 100 at the start, 3 for the win and 12 from the meter.
    EXPECT_EQ(coins(), 115);
    EXPECT_EQ(manager().coinText->text, "115");
    bonus.GiveReward("5x");
    EXPECT_EQ(coins(), 115) << "one meter pays once";
    EXPECT_EQ(manager().finishScoreTmpText->text, "3 * 4 = 12");
}

// Both ways forward wrap from the last index, 29, to 0 and raise the unlocks from 7 to 8 even when
// they wrap. They differ in the colour flag, which nextLevel sets to 0 and the skip leaves at 1,
// and in when the new scene is built.
TEST_F(ClassicManagerTest, NextLevelAndTheSkipRewardRaiseUnlocksOnceAndPlayTheFollowingLevel) {
    struct Case {
        const char* op;
        int from, to;
        bool synchronous;
        int colourFlag;  // "RedColor" afterwards, from 1
    } cases[] = {{"nextLevel", 29, 0, true, 0},
                 {"nextLevel", 4, 5, false, 0},
                 {"GiveRewardLevelSkip", 29, 0, false, 1},
                 {"GiveRewardLevelSkip", 4, 5, false, 1}};
    for (auto c : cases) {
        Prefs::setInt(keys::Unlocks, 7);
        Prefs::setInt(keys::RedColor, 1);
        load(c.from);
        // Read after load(), so that the build made by load() itself does not count as the level
        // change.
        int before = builds;
        manager().call(c.op);
        EXPECT_TRUE(manager().loadingPanel->activeSelf()) << c.op << " from " << c.from;
        frames(1);
        // Only nextLevel from the last level has its scene built after a single frame; the other
        // three cases still show the loading panel's scene here and need the two further frames.
        EXPECT_EQ(builds > before, c.synchronous) << c.op << " from " << c.from;
        frames(2);
        ASSERT_GT(builds, before) << c.op << " from " << c.from;
        EXPECT_EQ(Prefs::getInt(keys::Unlocks), 8) << c.op << " from " << c.from;
        EXPECT_EQ(Prefs::getInt(keys::CurrentLevel), c.to) << c.op << " from " << c.from;
        EXPECT_EQ(MyUiControllerLevelFields::currentLevel, c.to) << c.op << " from " << c.from;
        EXPECT_TRUE(manager().levels[static_cast<std::size_t>(c.to)]->activeSelf()) << c.op;
        EXPECT_EQ(Prefs::getInt(keys::RedColor), c.colourFlag) << c.op;
    }
}

// The level indices count from 0, so levels seven and eight are 6 and 7. Their neighbours 5 and 8
// fix both edges, and 8 follows directly on a night level, so the day look must be back.
TEST_F(ClassicManagerTest, LevelsSevenAndEightAreNightLevels) {
    for (int level : {5, 6, 7, 8}) {
        load(level);
        bool night = level == 6 || level == 7;
        auto& look = RenderSettings::of(engine());
        EXPECT_EQ(look.skybox, night ? nightSky : daySky) << "level index " << level;
        EXPECT_EQ(scene.sun->activeSelf(), !night) << "level index " << level;
        // Night uses a grey of 75/255, about 0.294, with red and blue alike; day must match the
        // ambient light of default-constructed settings.
        float ambient = night ? 75.0f / 255.0f : RenderSettings().ambientLight.r;
        EXPECT_FLOAT_EQ(look.ambientLight.r, ambient) << "level index " << level;
        EXPECT_FLOAT_EQ(look.ambientLight.b, night ? ambient : RenderSettings().ambientLight.b);
    }
}

// The interstitial panel that a pause opens runs the clock at 1 for its bar and its
// close; a car that was moving must not roll on behind the pause menu meanwhile.
TEST_F(ClassicManagerTest, PauseStopsTheClockAndTheCarAndResumeRestartsThem) {
    AdManager_KX& ads = makeService();
    load();
    advance(0.5);
    scene.car->getComponent<CarController>()->setCurrentSpeed(20);
    manager().call("Pause");
    EXPECT_TRUE(manager().PauseMenu->activeSelf());
    ASSERT_TRUE(ads.InterstitialBGPanel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1) << "the panel runs the clock while it is open";
    const Vec3 paused = scene.car->transform().position();
    // The clock runs during this wait, so a stopped clock cannot be what holds the car. Left at a
    // speed of 20, it would move far beyond 0.01.
    advance(0.9);
    EXPECT_LT(distance(scene.car->transform().position(), paused), 0.01f) << "still behind the pause menu";
    // Long enough for the panel to close by itself, after which the clock has to return to the
    // pause's 0 and not stay at 1.
    advance(15);
    EXPECT_FALSE(ads.InterstitialBGPanel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0) << "the pause holds once the panel is gone";
    auto* listener = engine().findFirst<AudioListener>();
    // Switched off by hand, so that finding it enabled later proves that Resume turned it on.
    listener->setEnabled(false);
    manager().call("Resume");
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(manager().PauseMenu->activeSelf());
    EXPECT_TRUE(listener->enabled());
    EXPECT_FALSE(scene.car->getComponent<RigidBody>()->isKinematic());
    frames(2);
    // The car stood still during the pause, so its earlier speed must have been kept and given
    // back. The tolerance allows for what it loses in two frames.
    EXPECT_NEAR(scene.car->getComponent<CarController>()->currentSpeed(), 20, 1.5f) << "on with the speed it had";
    advance(0.5);
    EXPECT_GT(distance(scene.car->transform().position(), paused), 1.0f) << "drives again";
}

// The pause's panel runs the clock, so a parked car can still win behind the menu;
// resuming must not let the finished run's car go.
TEST_F(ClassicManagerTest, ARunThatEndsWhileThePauseHoldsTheCarStaysFrozenOnResume) {
    load();
    manager().call("Pause");
    // The car now has two reasons to be frozen: the pause, which Resume lifts, and the end of the
    // run, which it must not lift.
    manager().Win();
    manager().call("Resume");
    EXPECT_TRUE(scene.car->getComponent<RigidBody>()->isKinematic());
}

// The middle value 0.5 already counts as reverse. One scene serves all the cases, so the images
// must swap from the state the previous case left.
TEST_F(ClassicManagerTest, TheGearSelectorSwapsTheGearImages) {
    struct Case {
        float value;
        bool reverse, drive;
    } cases[] = {{0, false, true}, {0.5f, true, false}, {1, true, false}};
    load();
    for (auto c : cases) {
        manager().gear->setValue(c.value);
        manager().call("GearReverseValueChange");
        EXPECT_EQ(manager().gearReverseImg->activeSelf(), c.reverse) << c.value;
        EXPECT_EQ(manager().gearDriveImg->activeSelf(), c.drive) << c.value;
    }
}

TEST_F(ClassicManagerTest, TheEngineStartButtonVibratesAndGrowsTheControlsIntoView) {
    load();
    manager().call("MainControlsAnimation");
    EXPECT_EQ(device().vibrations, 1);
    EXPECT_FALSE(manager().startKillEngineBtn->activeSelf());
    advance(0.55);
    EXPECT_NEAR(manager().drvCanvasObjectsContainer->transform().localScale().x, 1, 1e-4);
    // The two parts grow at different rates. At 0.55 s a quadratic ease-in stands at 0.55 * 0.55,
    // about 0.30, whereas linear growth would already be at 0.55 and fail this check.
    EXPECT_LT(manager().gameplayAllControls->transform().localScale().x, 0.5f) << "quadratic ease-in, 1 s";
    advance(0.5);
    EXPECT_NEAR(manager().gameplayAllControls->transform().localScale().x, 1, 1e-4);
}

// Each level gives a minute more than the one before, up to ten: index 8 gets 9 * 60 = 540
// seconds, index 9 reaches 600, and index 29 stays at 600 instead of 1800.
TEST_F(ClassicManagerTest, TheTimerAndGearSpecsFollowTheLevel) {
    struct Case {
        int level;
        float seconds;
    } cases[] = {{0, 60}, {8, 540}, {9, 600}, {29, 600}};
    for (auto c : cases) {
        load(c.level);
        manager().call("SetTimer");
        EXPECT_EQ(manager().currentTime, c.seconds) << "level index " << c.level;
    }
    frames(2);  // the controller has rebuilt its cleared gear table
    manager().call("CarSpecs");
    // An assertion that stops the test, because front() on an empty table is undefined.
    ASSERT_FALSE(scene.controller().gears.empty());
    EXPECT_EQ(scene.controller().gears.front().maxRatio, 10);
}

TEST_F(ClassicManagerTest, TheButtonClickAndThePrivacyLinkReachSoundAndBrowser) {
    load();
    device().allowUrl(manager().privacyPolicyUrl);
    manager().call("PlayButtonClick");
    EXPECT_EQ(sounds->count("click"), 1);
    manager().call("PrivacyLink");
    EXPECT_EQ(device().lastOpenedUrl, manager().privacyPolicyUrl);
}

}  // namespace
}  // namespace gameplay_testing
