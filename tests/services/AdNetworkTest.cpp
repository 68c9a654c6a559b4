// The local ad network: latency, fill, offline failures, full-screen ads on screen,
// rewards, banners at their anchors and taps.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/services/AdNetwork.h"
#include "engine/services/BannerView.h"
#include "engine/services/FullScreenAds.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Records the application events the network raises around an ad.
class PauseRecorder : public Component {
public:
    // Both kinds go into one list, so tests can check their order as well as their number.
    void onApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
    std::vector<std::string> events;
};

// Gives each test an initialised network with short, known timings: half a second to load, two
// seconds per ad, and a 1000 by 600 screen on which the expected rectangles are worked out. Time
// moves only through advance() and frames(), so a test can stop just before or after a deadline.
// Events of shown ads are read after a further frame.
class AdNetworkTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AdNetworkSettings s;
        s.latencySeconds = 0.5;
        s.adSeconds = 2;
        s.screenSize = {1000, 600};
        network().configure(s);
        network().setRaiseEventsOnMainThread(true);
        network().initialize();
        recorder = &engine().create("recorder").addComponent<PauseRecorder>();
    }
    AdNetwork& network() { return AdNetwork::of(engine()); }

    template <class Ad>
    std::shared_ptr<Ad> loadNow() {
        // The completion writes to this local by reference, so it has to run before the function
        // returns. One second covers the half-second latency; a latency above that would break
        // this helper. A failed load returns null, which callers assert on.
        std::shared_ptr<Ad> out;
        Ad::load("unit", AdRequest{}, [&](std::shared_ptr<Ad> ad, std::optional<AdError>) { out = ad; });
        advance(1);
        return out;
    }

    PauseRecorder* recorder = nullptr;
};

TEST_F(AdNetworkTest, LoadCompletesAfterItsLatencyInRealSecondsAlsoWhileTimeStands) {
    // Scale 0 stops scaled time, so only a latency counted in real seconds can run out. The checks
    // bracket the 0.5 s: nothing at 0.4, done at 0.6.
    Time::setTimeScale(0);
    std::shared_ptr<InterstitialAd> ad;
    int completions = 0;
    InterstitialAd::load("unit", AdRequest{}, [&](std::shared_ptr<InterstitialAd> a, std::optional<AdError> e) {
        ++completions;
        EXPECT_FALSE(e);
        ad = a;
    });
    EXPECT_EQ(completions, 0) << "a completion never runs inside the load call";
    advance(0.4);
    EXPECT_EQ(completions, 0);
    advance(0.2);
    ASSERT_EQ(completions, 1);
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->canShow());
    EXPECT_EQ(ad->unitId(), "unit");
}

TEST_F(AdNetworkTest, LoadFailuresReachTheCompletionOnTheNextFrame) {
    struct Case {
        const char* what;
        const char* unit;
        bool online;
        double fillRate;
        const char* error;
    } cases[] = {
        {"offline", "unit", false, 1, "No network connection."},
        {"empty unit id", "", true, 1, "The ad unit id is empty."},
        {"no fill", "unit", true, 0, "No fill."},
    };
    for (const auto& c : cases) {
        // Both the connection and the fill rate are set again for each row, so the offline state
        // of the first row does not leak into the next.
        device().online = c.online;
        auto s = network().settings();
        s.fillRate = c.fillRate;
        network().configure(s);
        std::optional<AdError> error;
        bool done = false;
        RewardedAd::load(c.unit, AdRequest{}, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError> e) {
            done = true;
            EXPECT_FALSE(ad) << c.what;
            error = e;
        });
        frames(1);
        // Separates the two kinds of failure. The offline and empty-id rows have a fill rate of 1
        // and must fail within one frame, while the no-fill row is still pending then and needs
        // the 0.6 s to pass the latency.
        if (c.fillRate > 0) {
            ASSERT_TRUE(done) << c.what << ": fails at once, without the latency";
        } else {
            EXPECT_FALSE(done) << c.what << ": no fill takes the latency";
            advance(0.6);
        }
        ASSERT_TRUE(error) << c.what;
        EXPECT_EQ(error->message, c.error) << c.what;
    }
}

TEST_F(AdNetworkTest, FillDrawsFollowTheSeed) {
    // Configuring with the same seed has to restart the draws; if the second run went on from
    // where the first stopped, the lists would differ.
    auto draw = [&] {
        auto s = network().settings();
        s.fillRate = 0.5;
        s.seed = 7;
        network().configure(s);
        std::vector<bool> filled;
        for (int i = 0; i < 16; ++i) {
            AppOpenAd::load("unit", ScreenOrientation::Portrait, AdRequest{},
                            [&](std::shared_ptr<AppOpenAd> ad, std::optional<AdError>) {
                                filled.push_back(ad != nullptr);
                            });
        }
        advance(1);
        return filled;
    };
    auto first = draw();
    ASSERT_EQ(first.size(), 16u);
    EXPECT_EQ(draw(), first);
    // Guards the comparison above, which would also hold if every request were filled or every one
    // refused.
    EXPECT_NE(std::count(first.begin(), first.end(), true), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), false), 0);
}

TEST_F(AdNetworkTest, InitialisationCanBeMadeToThrowAndLoadsBeforeItFail) {
    // A separate instance, because the fixture's own network is already initialised and could not
    // show a load made too early.
    AdNetwork fresh(engine());
    auto s = fresh.settings();
    s.initializationError = "the network is down for tests";
    fresh.configure(s);
    EXPECT_THROW(
        {
            try {
                fresh.initialize();
            } catch (const std::runtime_error& e) {
                // The message is checked here and the exception thrown on, as the outer macro sees
                // the type only.
                EXPECT_STREQ(e.what(), "the network is down for tests");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_FALSE(fresh.isInitialized());
    std::optional<AdError> error;
    fresh.requestLoad("unit", [&](std::optional<AdError> e) { error = e; });
    frames(1);
    // Steps this instance by hand with no time passing, so the failure cannot depend on the
    // latency.
    fresh.frameStep(0);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "The ad network is not initialised.");
}

TEST_F(AdNetworkTest, AShownAdIsAnOverlayUntilClosedAndTheAppIsAwayMeanwhile) {
    auto ad = loadNow<InterstitialAd>();
    ASSERT_TRUE(ad);
    std::vector<std::string> events;
    ad->onOpened = [&] { events.push_back("opened"); };
    ad->onClosed = [&] { events.push_back("closed"); };
    ad->show();
    EXPECT_FALSE(ad->canShow());
    const FullScreenPresentation* p = network().presentation();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->title, "Sample interstitial");
    EXPECT_FALSE(p->rewarded);
    // The 48-unit button keeps 8 from the top and right edges: 1000 - 8 - 48 = 944.
    EXPECT_EQ(p->closeButton, (ScreenRect{944, 8, 48, 48}));
    frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"opened"});
    EXPECT_EQ(recorder->events, std::vector<std::string>{"pause"});
    advance(1);
    // Two seconds of ad less the one just advanced; the tolerance absorbs the single frame run
    // before it.
    EXPECT_NEAR(network().presentation()->remainingSeconds(), 1.0, 0.05);

    EXPECT_TRUE(network().tap({10, 300})) << "taps outside the close button are swallowed";
    EXPECT_TRUE(network().presentation());
    // The point lies inside the button, which spans 944..992 across and 8..56 down. This
    // interstitial closes although about a second is left.
    EXPECT_TRUE(network().tap({960, 30}));
    EXPECT_FALSE(network().presentation());
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"pause", "resume"}));
    // With no ad on screen there is nothing to close, and the call says so by returning false.
    EXPECT_FALSE(network().pressClose());
}

TEST_F(AdNetworkTest, AnAdThatCannotBeShownReportsWhy) {
    // Both ads are loaded before either is shown. The second is then refused because the first
    // occupies the screen, and after closing, the first is refused because an ad can be shown once
    // only.
    auto first = loadNow<InterstitialAd>();
    auto second = loadNow<RewardedInterstitialAd>();
    std::vector<std::string> failures;
    first->onFailedToShow = [&](const AdError& e) { failures.push_back(e.message); };
    second->onFailedToShow = [&](const AdError& e) { failures.push_back(e.message); };
    first->show();
    second->show([](const AdReward&) {});
    EXPECT_TRUE(second->canShow()) << "a refused show leaves the ad ready";
    network().pressClose();
    first->show();
    frames(1);
    EXPECT_EQ(failures, (std::vector<std::string>{"Another full-screen ad is on screen.",
                                                  "The ad was already shown."}));
}

TEST_F(AdNetworkTest, ARewardedAdPaysOnceWhenWatchedToTheEndAndNothingWhenClosedEarly) {
    // An ad lasts 2 s, so 1.0 s earns nothing and 2.5 s pays once. At 6.0 s the ad is still up,
    // long past its end, and must not have paid again.
    struct Case {
        double watchSeconds;
        int payouts;
    } cases[] = {{1.0, 0}, {2.5, 1}, {6.0, 1}};
    for (auto c : cases) {
        auto ad = loadNow<RewardedAd>();
        ASSERT_TRUE(ad);
        int payouts = 0;
        AdReward paid;
        ad->show([&](const AdReward& r) {
            ++payouts;
            paid = r;
        });
        EXPECT_TRUE(network().presentation()->rewarded);
        advance(c.watchSeconds);
        network().pressClose();
        // The frames let pending callbacks run before the locals they capture go out of scope.
        frames(2);
        EXPECT_EQ(payouts, c.payouts) << "watched " << c.watchSeconds << " s";
        if (payouts) {
            EXPECT_EQ(paid.amount, 10);
            EXPECT_EQ(paid.type, "coins");
        }
    }
}

// Follows from the 1000 by 600 screen. A centred 320 by 50 banner starts at (1000 - 320) / 2 =
// 340, and at the bottom at 600 - 50 = 550. The 300 by 250 size in the centre starts at 350 and
// (600 - 250) / 2 = 175.
TEST_F(AdNetworkTest, BannersSitAtTheirAnchor) {
    struct Case {
        AdAnchor anchor;
        ScreenRect small, medium;
    } cases[] = {
        {AdAnchor::Top, {340, 0, 320, 50}, {350, 0, 300, 250}},
        {AdAnchor::Bottom, {340, 550, 320, 50}, {350, 350, 300, 250}},
        {AdAnchor::TopLeft, {0, 0, 320, 50}, {0, 0, 300, 250}},
        {AdAnchor::TopRight, {680, 0, 320, 50}, {700, 0, 300, 250}},
        {AdAnchor::BottomLeft, {0, 550, 320, 50}, {0, 350, 300, 250}},
        {AdAnchor::BottomRight, {680, 550, 320, 50}, {700, 350, 300, 250}},
        {AdAnchor::Center, {340, 275, 320, 50}, {350, 175, 300, 250}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BannerView::create("u", AdSize::banner(), c.anchor)->rect(), c.small);
        EXPECT_EQ(BannerView::create("u", AdSize::mediumRectangle(), c.anchor)->rect(), c.medium);
    }
}

TEST_F(AdNetworkTest, ABannerIsDrawnWhileShownAndLoadedAndATapOnItIsAClick) {
    auto banner = BannerView::create("u", AdSize::banner(), AdAnchor::Bottom);
    int loaded = 0, clicks = 0, impressions = 0;
    banner->onLoaded = [&] { ++loaded; };
    banner->onClicked = [&] { ++clicks; };
    banner->onImpressionRecorded = [&] { ++impressions; };
    banner->load(AdRequest{});
    // Hiding while the load is pending does not cancel it: the loaded event still arrives, but the
    // banner stays out of the visible list.
    banner->hide();
    advance(1);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(network().visibleBanners().empty());
    EXPECT_FALSE(network().tap({500, 575})) << "a hidden banner takes no taps";

    // Showing needs no second load, since the first one completed while hidden.
    banner->show();
    ASSERT_EQ(network().visibleBanners().size(), 1u);
    // The banner covers 340..660 across and 550..600 down, so this tap hits it. The next one, at
    // height 300, misses and is reported as not taken.
    EXPECT_TRUE(network().tap({500, 575}));
    EXPECT_FALSE(network().tap({500, 300}));
    frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(impressions, 1);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"pause", "resume"}))
        << "the advertiser's page takes the player away and back";

    // Destroyed while still shown, so its absence from the list comes from the destruction and not
    // from an earlier hide.
    banner->destroy();
    frames(1);
    EXPECT_TRUE(network().visibleBanners().empty());
}

}  // namespace
