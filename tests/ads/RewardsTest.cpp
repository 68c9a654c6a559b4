// Rewards through the reward panel: paid once per watched ad, never otherwise.
#include "tests/ads/AdsFixture.h"

using namespace engine;
using namespace ads_testing;

namespace {

using RewardsTest = AdsTest;

// Each case gets its own service and offer, so the count of rewards starts at 0 every time.
TEST_F(RewardsTest, TheRewardRunsOncePerWatchedAdAndNeverWhenClosedEarlyOrNotReady) {
    struct Case {
        const char* what;
        bool online;
        double watch;  // seconds before closing
        int given;
    } cases[] = {
        {"watched to the end", true, kAdSeconds + 0.5, 1},
        {"closed early", true, kAdSeconds / 2, 0},
        {"no ad ready (offline)", false, 0, 0},
    };
    for (const auto& c : cases) {
        device().online = c.online;
        AdManager_KX& ads = makeService();
        Rewardee& offer = makeRewardee();
        // Handing over the reward also opens the panel, which then brings up the ad.
        rewardPanel(ads).SetRewardedAction(RewardAction::of(offer, &Rewardee::Give));
        // In the offline case this runs its full 3 s, 180 frames, before reporting that no ad
        // came.
        bool shown = waitForAd();
        EXPECT_EQ(shown, c.online) << c.what;
        if (shown) watchAndClose(c.watch);
        // Long enough for the panel to close and for a wrongly repeated reward to show up in the
        // count.
        advance(5);
        EXPECT_EQ(offer.given, c.given) << c.what;
        EXPECT_FALSE(ads.RewardBGPanel->activeSelf()) << c.what << ": the panel closes in any case";
        // The service and the offer are removed before the next case builds its own, so the old
        // ones cannot take part in it.
        ads.object().destroy();
        offer.object().destroy();
        frames(1);
    }
}

TEST_F(RewardsTest, TwoWatchedAdsPayTwoRewards) {
    AdManager_KX& ads = makeService();
    Rewardee& offer = makeRewardee();
    for (int round = 1; round <= 2; ++round) {
        rewardPanel(ads).SetRewardedAction(RewardAction::of(offer, &Rewardee::Give));
        ASSERT_TRUE(waitForAd()) << "round " << round;
        watchAndClose(kAdSeconds + 0.5);
        // Outlasts the panel's one-second close, so the next round opens it afresh.
        advance(1.5);
        // The count is a running total: 1 after the first round and 2 after the second, so an
        // extra or missing payment shows in either.
        EXPECT_EQ(offer.given, round);
    }
}

TEST_F(RewardsTest, APanelOpenedTwiceKeepsOneBarAndTheSecondRewardWins) {
    auto s = network().settings();
    // Set before the service starts. A load finishing within the ten frames below would speed up
    // the bar and spoil the expected fill.
    s.latencySeconds = 4;  // the bar runs at its own pace for a while
    network().configure(s);
    AdManager_KX& ads = makeService();
    Rewardee& first = makeRewardee();
    Rewardee& second = makeRewardee();
    rewardPanel(ads).SetRewardedAction(RewardAction::of(first, &Rewardee::Give));
    frames(5);
    rewardPanel(ads).SetRewardedAction(RewardAction::of(second, &Rewardee::Give));
    frames(5);
    // Five frames before and five after the second opening make 10 steps. A second bar running
    // alongside would give 15, and a restarted one 5.
    EXPECT_NEAR(rewardPanel(ads).loadingSlider->fillAmount(), 10 * Ad_Loading::kDefaultSpeed, 1e-4)
        << "one bar: the fill grows once per frame";
    // The load alone takes 4 s, so the usual wait of 3 s would be too short.
    ASSERT_TRUE(waitForAd(5));
    watchAndClose(kAdSeconds + 0.5);
    EXPECT_EQ(first.given, 0);
    EXPECT_EQ(second.given, 1);
}

TEST_F(RewardsTest, ARewardReplacedAfterTheBarIsFullNeverRuns) {
    AdManager_KX& ads = makeService();
    Rewardee& shown = makeRewardee();
    Rewardee& late = makeRewardee();
    rewardPanel(ads).SetRewardedAction(RewardAction::of(shown, &Rewardee::Give));
    ASSERT_TRUE(waitForAd());
    // Establishes the moment under test: the ad is already showing while its panel is still open.
    ASSERT_TRUE(ads.RewardBGPanel->activeSelf()) << "the panel's last second";
    // Too late to matter: the ad on screen keeps the reward it was shown with, and the new one is
    // not saved for another ad.
    rewardPanel(ads).SetRewardedAction(RewardAction::of(late, &Rewardee::Give));
    watchAndClose(kAdSeconds + 0.5);
    advance(3);
    EXPECT_FALSE(ads.RewardBGPanel->activeSelf());
    EXPECT_EQ(shown.given, 1);
    EXPECT_EQ(late.given, 0);
}

TEST_F(RewardsTest, TheRewardOfAComponentThatIsGoneIsDropped) {
    AdManager_KX& ads = makeService();
    Rewardee& offer = makeRewardee();
    rewardPanel(ads).SetRewardedAction(RewardAction::of(offer, &Rewardee::Give));
    ASSERT_TRUE(waitForAd());
    // Happens after the ad has appeared and before it is closed, so the reward comes due when its
    // target no longer exists.
    offer.object().destroy();  // its scene was unloaded while the ad played
    frames(1);
    watchAndClose(kAdSeconds + 0.5);
    // The ad was watched in full, so the missing component is the only reason for the drop.
    EXPECT_TRUE(log().contains("reward dropped: its component is gone"));
}

TEST_F(RewardsTest, TheRewardedInterstitialOnlyLogsItsReward) {
    AdManager_KX& ads = makeService();
    // With nothing loaded this call only sends a request; the second call, after the latency has
    // passed, shows the ad.
    ads.ShowRewardedInterstitialAd();
    advance(kLatency + 0.1);
    ASSERT_TRUE(ads.isRewardedInterstitialAdLoaded());
    ads.ShowRewardedInterstitialAd();
    ASSERT_TRUE(network().presentation());
    watchAndClose(kAdSeconds + 0.5);
    // No offer takes part in this test: the log line is the whole effect that is checked.
    EXPECT_TRUE(log().contains("Rewarded ad granted a reward: 10 coins"));
}

}  // namespace
