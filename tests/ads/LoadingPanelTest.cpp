// Loading panels: time scale, the bar offline, late completions, the rectangle banner.
#include "tests/ads/AdsFixture.h"

using namespace engine;
using namespace ads_testing;

namespace {

using LoadingPanelTest = AdsTest;

// One service object goes through all cases. Each sets the time scale, opens the panel, and checks
// the scale on opening, once the ad shows, and after the panel has closed.
TEST_F(LoadingPanelTest, TheInterstitialPanelRunsTimeWhileOpenAndPutsBackThePause) {
    struct Case {
        const char* what;
        float before;
        std::optional<float> meanwhile;  // set by something else while the panel is up
        float after;
    } cases[] = {
        {"paused", 0, std::nullopt, 0},
        {"running", 1, std::nullopt, 1},
        {"paused, then changed meanwhile", 0, 0.5f, 0.5f},
    };
    AdManager_KX& ads = makeService();
    for (const auto& c : cases) {
        // Must precede the opening, since the scale in force at that moment is the one to be put
        // back.
        Time::setTimeScale(c.before);
        ads.InterstitialBGPanel->setActive(true);
        EXPECT_EQ(Time::timeScale(), 1) << c.what;
        ASSERT_TRUE(waitForAd()) << c.what;
        EXPECT_EQ(Time::timeScale(), 1) << c.what << ": the panel's last second runs";
        if (c.meanwhile) Time::setTimeScale(*c.meanwhile);
        // At scale 0.5 the one-second close takes 2 s, so 2.2 s covers the slowest case.
        advance(2.2);  // its 1 s close runs in scaled time
        EXPECT_FALSE(ads.InterstitialBGPanel->activeSelf()) << c.what;
        EXPECT_EQ(Time::timeScale(), c.after) << c.what;
        Time::setTimeScale(1);
        // An ad left on screen would make waitForAd succeed at once in the next case.
        network().pressClose();
        frames(1);
    }
}

TEST_F(LoadingPanelTest, OfflineTheBarIsFullWithinFourFramesAndThePanelClosesASecondLater) {
    device().online = false;
    AdManager_KX& ads = makeService();
    Ad_Loading& panel = interstitialPanel(ads);
    ads.InterstitialBGPanel->setActive(true);
    EXPECT_EQ(panel.speed, Ad_Loading::kOfflineSpeed);
    std::vector<std::string> labels;
    for (int i = 0; i < 4 && labels.size() < 4; ++i) {
        frames(1);
        // Records a label only when it differs from the last one, so a frame without progress adds
        // no entry.
        if (labels.empty() || labels.back() != panel.loadingText->text) labels.push_back(panel.loadingText->text);
        // Stopping on the very frame the bar fills lets the closing time below be measured from
        // there.
        if (panel.fillcomplete) break;
    }
    ASSERT_TRUE(panel.fillcomplete) << "full within four frames";
    const std::vector<std::string> allowed{"<size=50>25%</size>", "<size=50>50%</size>",
                                           "<size=50>75%</size>", "<size=50>100%</size>"};
    // The steps in between may be any of the listed quarters; only the last label is fixed.
    for (const auto& label : labels) {
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), label), allowed.end()) << label;
    }
    EXPECT_EQ(labels.back(), "<size=50>100%</size>");
    EXPECT_FALSE(network().presentation()) << "nothing to show offline";
    // The two advances bracket the one-second close: still open after 0.9 s, closed after 1.1 s.
    advance(0.9);
    EXPECT_TRUE(ads.InterstitialBGPanel->activeSelf());
    advance(0.2);
    EXPECT_FALSE(ads.InterstitialBGPanel->activeSelf());
}

TEST_F(LoadingPanelTest, ALateLoadCompletionSpeedsTheLastPanelForItsNextOpening) {
    AdManager_KX& ads = makeService();
    Ad_Loading& panel = interstitialPanel(ads);
    ads.ShowVideoInterstitialAd();  // nothing loaded: a request goes out
    // Opening the panel makes it the one the pending load will speed up, and closing it does not
    // undo that.
    ads.InterstitialBGPanel->setActive(true);
    ads.InterstitialBGPanel->setActive(false);  // closed before the load completes
    advance(kLatency + 0.1);
    EXPECT_EQ(panel.speed, 1.5f);
    ASSERT_TRUE(ads.isVideoInterstitialAdLoaded());

    ads.InterstitialBGPanel->setActive(true);  // an ad is loaded: no request, no speed-up
    frames(1);
    // The fill grows by the speed each frame, and 1.5 is more than a whole bar, so a single frame
    // completes it.
    EXPECT_EQ(panel.loadingText->text, "<size=50>100%</size>") << "full on the first frame";
    EXPECT_TRUE(network().presentation());
}

TEST_F(LoadingPanelTest, TwoShowCallsWhileNothingIsLoadedMakeOneRequest) {
    AdManager_KX& ads = makeService();
    // Taken as a baseline because the service may already have made requests while starting; only
    // the difference counts.
    int before = network().loadRequestCount();
    ads.ShowVideoInterstitialAd();
    ads.ShowVideoInterstitialAd();
    // The second call finds the first request still pending and adds none.
    EXPECT_EQ(network().loadRequestCount(), before + 1);
    advance(kLatency + 0.1);
    EXPECT_TRUE(ads.isVideoInterstitialAdLoaded());
    EXPECT_FALSE(network().presentation()) << "a show call that had to request shows nothing";
}

TEST_F(LoadingPanelTest, ShowMediumOnDisableActsOnTheFirstClosingOnly) {
    AdManager_KX& ads = makeService();
    Object* panelObject = nullptr;
    // makePanel leaves the panel inactive, so the first setActive(true) below is a real opening.
    build([&] { panelObject = &makePanel(ads.object(), "MenuPanel"); });
    panelObject->getComponent<Ad_Loading>()->showMediumOnDisable = true;
    advance(10.5);  // the rectangle banner exists, hidden
    // Looks for the banner by size, so another visible banner is not mistaken for the rectangle.
    auto rectVisible = [&] {
        for (const auto& b : network().visibleBanners()) {
            if (b->size() == AdSize::mediumRectangle()) return true;
        }
        return false;
    };
    // Without this, a banner already on screen would let the next check pass without the panel
    // doing anything.
    ASSERT_FALSE(rectVisible());
    panelObject->setActive(true);
    panelObject->setActive(false);
    EXPECT_TRUE(rectVisible());
    // Hidden again by hand, so that a second closing would have to show it to be noticed.
    ads.HideRectBannerAd();
    panelObject->setActive(true);
    panelObject->setActive(false);
    EXPECT_FALSE(rectVisible());
}

}  // namespace
