// The ad service's start-up: the singleton, the timetable, initialisation failure,
// the banners, the app-open ad and "FirstOpen".
#include "engine/core/SqlitePrefStore.h"
#include "game/ads/HideBannerOnDisable.h"
#include "game/ads/HideBannerOnEnable.h"
#include "game/ads/ShowSmallBanner.h"
#include "tests/ads/AdsFixture.h"

using namespace engine;
using namespace ads_testing;

namespace {

using StartUpTest = AdsTest;

// Tells the two kinds of banner apart by size, and returns false when no banner is visible.
bool hasVisible(AdNetwork& network, AdSize size) {
    for (const auto& b : network.visibleBanners()) {
        if (b->size() == size) return true;
    }
    return false;
}

TEST_F(StartUpTest, ASecondServiceDestroysItselfAndTheFirstKeepsItsAds) {
    AdManager_KX& first = makeService();
    first.RequestVideoInterstitialAd();
    // Waits just past the network's latency, so the first service already holds a loaded ad when
    // the second one appears.
    advance(kLatency + 0.1);
    // The next scene makes a service of its own, which puts two of them in the engine once the
    // scene has loaded.
    engine().scenes().registerScene("Next", {[this](Engine&) { makeService("SecondAdManager"); }, {}});
    engine().scenes().load("Next");
    frames(3);
    EXPECT_EQ(AdManager_KX::Instance, &first);
    // A loaded ad shows that the first service kept its state through the scene change and was not
    // rebuilt.
    EXPECT_TRUE(first.isVideoInterstitialAdLoaded());
    EXPECT_TRUE(engine().findObject("AdManager"));
    EXPECT_FALSE(engine().findObject("SecondAdManager", true));
}

TEST_F(StartUpTest, TheTimetableStartsConsentThenTheSmallThenTheRectangleBanner) {
    AdManager_KX& ads = makeService();
    auto* consent = ads.object().getComponent<GDPRPrivacy>();
    // Start-up may already have made other load requests, so the banners are counted from this
    // number and not from zero.
    int bannersBefore = network().loadRequestCount();
    // The checks stand on either side of each due time. The clock reads 0.9 and 1.1 s around
    // consent at 1 s, 5.9 and 6.1 s around the small banner at 6 s, and 9.9 and 10.1 s around the
    // rectangle at 10 s.
    advance(0.9);
    EXPECT_FALSE(consent->enabled());
    advance(0.2);
    EXPECT_TRUE(consent->enabled());
    advance(4.8);
    EXPECT_EQ(network().loadRequestCount(), bannersBefore);
    advance(0.2);
    EXPECT_EQ(network().loadRequestCount(), bannersBefore + 1) << "small banner at 6 s";
    advance(3.8);
    EXPECT_EQ(network().loadRequestCount(), bannersBefore + 1);
    advance(0.2);
    EXPECT_EQ(network().loadRequestCount(), bannersBefore + 2) << "rectangle banner at 10 s";
    advance(1);
    EXPECT_TRUE(network().visibleBanners().empty()) << "banners are created hidden";
}

TEST_F(StartUpTest, InitialisationThatThrowsEndsStartUp) {
    auto s = network().settings();
    s.initializationError = "ad network unavailable";
    // The failure must be configured before the service is made, because the exception is already
    // logged when makeService returns.
    network().configure(s);
    AdManager_KX& ads = makeService();
    EXPECT_TRUE(log().contains("Exception Generated. ad network unavailable"));
    // Runs past the last step of the timetable, the rectangle banner at 10 s, so a step that was
    // merely late would show up.
    advance(12);
    EXPECT_EQ(network().loadRequestCount(), 0) << "no app-open request, no banners";
    EXPECT_FALSE(ads.object().getComponent<GDPRPrivacy>()->enabled());
    // Waits for checks still under way, so the log line below does not depend on their timing.
    AnalyticsService::of(engine()).waitForChecks();
    ads.LogLevelStartedEvent(0);
    EXPECT_TRUE(log().contains("Analytics is not initialized")) << "no analytics check ran";
    EXPECT_EQ(AdManager_KX::Instance, &ads);
}

TEST_F(StartUpTest, ShowSmallBannerBeforeTheBannerExistsShowsNothingUntilEnabledAgain) {
    AdManager_KX& ads = makeService();
    Object& screen = engine().create("Screen");
    screen.addComponent<ShowSmallBanner>();
    // The small banner is created at 6 s, after the component was enabled, and nothing shows it
    // afterwards. Eleven seconds also cover the rectangle banner at 10 s, which the second half of
    // the test needs.
    advance(11);
    EXPECT_FALSE(hasVisible(network(), AdSize::banner()));
    screen.setActive(false);
    // Switching the object off and on enables the component a second time, and now there is a
    // banner to show.
    screen.setActive(true);
    EXPECT_TRUE(hasVisible(network(), AdSize::banner()));

    ads.ShowRectBannerAd();
    Object& page = engine().create("Page");
    page.addComponent<HideBannerOnDisable>();
    // Deactivating the object disables its component, which is what hides the rectangle.
    page.setActive(false);
    EXPECT_FALSE(hasVisible(network(), AdSize::mediumRectangle()));
    ads.ShowRectBannerAd();
    // Adding the component to an active object enables it at once, so the rectangle goes without a
    // frame having to run.
    engine().create("Other").addComponent<HideBannerOnEnable>();
    EXPECT_FALSE(hasVisible(network(), AdSize::mediumRectangle()));
    EXPECT_TRUE(hasVisible(network(), AdSize::banner())) << "the hide components leave the small banner";
}

// Leaves the game through `leave`, comes back, and checks that this return shows no
// app-open ad and the next one does.
void expectAppOpenOnlyOnTheReturnAfter(AdManager_KX& ads, AdNetwork& network,
                                       const std::function<void()>& leave) {
    leave();
    // There may be no presentation at all after the return, so the pointer is tested before its
    // format.
    EXPECT_FALSE(network.presentation() && network.presentation()->format == AdFormat::AppOpen);
    EXPECT_FALSE(ads.AppOpenBGPanel->activeSelf());
    Engine& e = Engine::current();
    // A plain trip to the background and back, with no ad or tap behind it. The 12 frames that
    // follow give the ad 0.2 s to come up.
    e.applicationPause(true);
    e.applicationPause(false);
    e.run(12, 1.0f / 60);
    // A fatal failure here leaves this helper but not the test that called it.
    ASSERT_TRUE(network.presentation());
    EXPECT_EQ(network.presentation()->format, AdFormat::AppOpen);
    EXPECT_TRUE(ads.AppOpenBGPanel->activeSelf());
    network.pressClose();
    e.run(1, 1.0f / 60);
    EXPECT_FALSE(ads.AppOpenBGPanel->activeSelf());
}

TEST_F(StartUpTest, NoAppOpenAdOnTheReturnFromAnInterstitialOneOnTheReturnAfter) {
    AdManager_KX& ads = makeService();
    // Gives the app-open ad time to load. Without a ready ad, its absence on the first return
    // would prove nothing.
    advance(1);
    ASSERT_TRUE(ads.IsAppOpenAdAvailable());
    expectAppOpenOnlyOnTheReturnAfter(ads, network(), [&] {
        ads.InterstitialBGPanel->setActive(true);
        // A fatal check inside the lambda ends the lambda alone; the helper still carries on with
        // its own checks.
        ASSERT_TRUE(waitForAd());
        watchAndClose(kAdSeconds);  // the return: closing the ad resumes the game
        advance(0.5);
    });
}

TEST_F(StartUpTest, NoAppOpenAdOnTheReturnFromARewardedAdOneOnTheReturnAfter) {
    AdManager_KX& ads = makeService();
    advance(1);
    ASSERT_TRUE(ads.IsAppOpenAdAvailable());
    Rewardee& offer = makeRewardee();
    expectAppOpenOnlyOnTheReturnAfter(ads, network(), [&] {
        rewardPanel(ads).SetRewardedAction(RewardAction::of(offer, &Rewardee::Give));
        ASSERT_TRUE(waitForAd());
        watchAndClose(kAdSeconds + 0.5);
        advance(0.5);
    });
    // The reward is given once, and the later pause, resume and app-open ad do not repeat it.
    EXPECT_EQ(offer.given, 1);
}

TEST_F(StartUpTest, NoAppOpenAdOnTheReturnFromABannerTapOneOnTheReturnAfter) {
    AdManager_KX& ads = makeService();
    // Past the small banner at 6 s but before the rectangle at 10 s, so the small one is the
    // single banner that can be visible.
    advance(7);
    ads.ShowBannerAd();
    expectAppOpenOnlyOnTheReturnAfter(ads, network(), [&] {
        ASSERT_EQ(network().visibleBanners().size(), 1u);
        ScreenRect r = network().visibleBanners()[0]->rect();
        // A point 5 units in from the banner's corner lies inside it, so the tap lands on the
        // banner.
        EXPECT_TRUE(network().tap({r.x + 5, r.y + 5}));
        advance(0.5);
    });
}

TEST_F(StartUpTest, AnAppOpenAdThatFailsToShowLeavesNoBackdrop) {
    AdManager_KX& ads = makeService();
    advance(1);
    ads.ShowRewardedInterstitialAd();
    advance(1);
    ads.ShowRewardedInterstitialAd();  // on screen now; the app-open ad cannot show over it
    // With the flag cleared, the rewarded interstitial on screen is what stands in the way of the
    // app-open ad.
    ads.NotShowAppOpenAd = false;
    ads.ShowOpenAppNew();
    advance(0.3);
    EXPECT_EQ(network().presentation()->format, AdFormat::RewardedInterstitial);
    EXPECT_FALSE(ads.AppOpenBGPanel->activeSelf());
}

// One launch of the game on a saved game in `prefs`: whether an app-open ad was on
// screen a second after start-up, and whether one was on the first return from the
// background after that; the run ends orderly or as if killed.
struct Launch {
    bool atStart = false;
    // Measured when no ad was up at the start; otherwise it stays false.
    bool onReturn = false;
};
// Plays one complete run with an engine of its own. What passes from one launch to the next is on
// disk: the preferences file and the analytics data directory.
Launch launch(const std::string& prefs, const std::filesystem::path& data, bool orderlyQuit) {
    Log::clearSinks();
    EngineConfig config;
    config.prefsPath = prefs;
    Engine engine(std::move(config));
    AdNetworkSettings settings;
    // Half a second of latency lets an ad requested at start-up arrive within the 60 frames, one
    // second, that run before atStart is read.
    settings.latencySeconds = 0.5;
    AdNetwork::of(engine).configure(settings);
    AnalyticsService::of(engine).setDataDirectory(data);
    Object& o = engine.create("AdManager");
    auto& ads = o.addComponent<AdManager_KX>();
    ads.appOpenAdUnitId = "app-open";
    engine.run(60, 1.0f / 60);
    Launch out;
    out.atStart = AdNetwork::of(engine).presentation() != nullptr;
    if (!out.atStart) {
        engine.applicationPause(true);
        engine.applicationPause(false);
        engine.run(12, 1.0f / 60);
        out.onReturn = AdNetwork::of(engine).presentation() != nullptr;
    }
    // Without this call the engine is simply destroyed at the end of the function, which stands
    // for a killed process: no quit handling runs.
    if (orderlyQuit) engine.applicationQuit();
    // Waits while the engine is still alive, since it is a local and goes away on return.
    AnalyticsService::of(engine).waitForChecks();
    return out;
}

// Follows the flag through three launches. The first finds it unset, shows the ad and clears the
// flag on quitting. The second shows the ad too but is killed, which leaves the flag at 1. The
// third finds that 1 and holds the ad back until the first resume.
TEST(FirstOpen, TheFirstAppOpenAdShowsAfterAnOrderlyQuitButNotAfterAKilledRun) {
    testing_support::TempDir dir;
    const std::string prefs = (dir.path() / "prefs.db").string();
    EXPECT_TRUE(launch(prefs, dir.path(), true).atStart) << "first launch";
    // Opens the file anew after the engine has gone, so it reads what was really stored.
    EXPECT_EQ(SqlitePrefStore(prefs).getInt(keys::FirstOpen), 0) << "an orderly quit clears it";
    EXPECT_TRUE(launch(prefs, dir.path(), false).atStart) << "after an orderly quit";
    EXPECT_EQ(SqlitePrefStore(prefs).getInt(keys::FirstOpen), 1) << "a killed run keeps it";
    Launch afterKill = launch(prefs, dir.path(), true);
    EXPECT_FALSE(afterKill.atStart) << "after a killed run it waits for a resume";
    EXPECT_TRUE(afterKill.onReturn) << "and shows on that resume";
}

}  // namespace
