#pragma once
// The ad service as the start-up scene carries it (three panels with bars and labels,
// the consent component disabled), on a local network with a 0.5 s latency and 2 s
// ads, and a data directory for analytics. "FirstOpen" starts at 1 (no app-open ad
// on the first load) unless a test says otherwise.
#include <gtest/gtest.h>

#include "engine/services/AdNetwork.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/ConsentService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager_KX.h"
#include "game/ads/Ad_Loading.h"
#include "game/ads/GDPRPrivacy.h"
#include "game/state/Keys.h"
#include "tests/support/TempDir.h"
#include "tests/support/EngineFixture.h"

namespace ads_testing {

inline constexpr const char* kTestDevice = "B4A1E0C27D9F4E6A8C3B5D7E9F1A2C4E";

// A component offering a reward, the way gameplay does.
class Rewardee : public engine::Component {
public:
    void Give() { ++given; }
    int given = 0;
};

class AdsTest : public testing_support::EngineFixture {
protected:
    static constexpr double kLatency = 0.5;
    static constexpr double kAdSeconds = 2;

    void SetUp() override {
        EngineFixture::SetUp();
        engine::AdNetworkSettings s;
        s.latencySeconds = kLatency;
        s.adSeconds = kAdSeconds;
        network().configure(s);
        engine::AnalyticsService::of(engine()).setDataDirectory(dir.path());
        engine::ConsentService::of(engine()).settings.deviceHashedId = kTestDevice;
        engine::Prefs::setInt(keys::FirstOpen, 1);
    }
    void TearDown() override {
        engine::AnalyticsService::of(engine()).waitForChecks();
        EngineFixture::TearDown();
    }

    engine::AdNetwork& network() { return engine::AdNetwork::of(engine()); }

    engine::Object& makePanel(engine::Object& parent, const char* name) {
        engine::Object& panel = parent.createChild(name);
        auto& loading = panel.addComponent<Ad_Loading>();
        loading.loadingSlider = &panel.createChild("Bar").addComponent<engine::Image>();
        loading.loadingSlider->setFillAmount(0);
        loading.loadingText = &panel.createChild("Label").addComponent<engine::Text>();
        panel.setActive(false);
        return panel;
    }

    // Builds a service object and runs the frame its start runs in.
    AdManager_KX& makeService(const char* name = "AdManager") {
        AdManager_KX* out = nullptr;
        build([&] {
            engine::Object& o = engine().create(name);
            auto& ads = o.addComponent<AdManager_KX>();
            ads.bannerAdUnitId = "small";
            ads.rectBannerAdUnitId = "rect";
            ads.nonVideoInterstitialAdUnitId = "plain";
            ads.videoInterstitialAdUnitId = "video";
            ads.rewardedAdUnitId = "rewarded";
            ads.rewardedInterstitialAdUnitId = "rewarded-interstitial";
            ads.appOpenAdUnitId = "app-open";
            auto& consent = o.addComponent<GDPRPrivacy>();
            consent.testDeviceHashedId = kTestDevice;
            consent.setEnabled(false);
            ads.InterstitialBGPanel = &makePanel(o, "InterstitialBGPanel");
            ads.InterstitialBGPanel->getComponent<Ad_Loading>()->isInterstitial = true;
            ads.RewardBGPanel = &makePanel(o, "RewardBGPanel");
            ads.RewardBGPanel->getComponent<Ad_Loading>()->isRewarded = true;
            ads.AppOpenBGPanel = &o.createChild("AppOpenBGPanel");
            ads.AppOpenBGPanel->setActive(false);
            out = &ads;
        });
        frames(1);
        return *out;
    }

    Ad_Loading& rewardPanel(AdManager_KX& ads) { return *ads.RewardBGPanel->getComponent<Ad_Loading>(); }
    Ad_Loading& interstitialPanel(AdManager_KX& ads) {
        return *ads.InterstitialBGPanel->getComponent<Ad_Loading>();
    }

    Rewardee& makeRewardee() { return engine().create("Offer").addComponent<Rewardee>(); }

    // Runs frames until the full-screen ad shows (at most `seconds`); true when it did.
    bool waitForAd(double seconds = 3) {
        for (int i = 0; i < seconds * 60 && !network().presentation(); ++i) frames(1);
        return network().presentation() != nullptr;
    }
    // Watches the ad on screen for `seconds`, then closes it.
    void watchAndClose(double seconds) {
        advance(seconds);
        network().pressClose();
        frames(1);
    }

    testing_support::TempDir dir;
};

}  // namespace ads_testing
