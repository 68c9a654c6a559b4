// The start-up scene's service objects, built from the shipped configuration and sounds.
#include "engine/audio/AudioSystem.h"
#include "game/audio/MySoundController.h"
#include "game/scenes/ServicesObjects.h"
#include "tests/ads/AdsFixture.h"

using namespace engine;
using namespace ads_testing;

namespace {

class ServicesObjectsTest : public AdsTest {
protected:
    // Sets the sound directory before building, because the clips are looked up by name during the
    // build and take their lengths from the files there. The result holds pointers to the built
    // objects, so callers may keep a reference to an object after the returned struct is gone.
    ServiceObjects buildFromContent() {
        AudioSystem::current().setSoundDirectory(std::string(BAYLINE_SOURCE_DIR) + "/content/sounds");
        ServicesConfig config = loadServicesConfig(std::string(BAYLINE_SOURCE_DIR) + "/content/config.json");
        ServiceObjects out;
        build([&] { out = buildServiceObjects(engine(), config); });
        return out;
    }
};

TEST_F(ServicesObjectsTest, TheServiceCarriesConsentDisabledAndThreeClosedPanels) {
    ServiceObjects built = buildFromContent();
    AdManager_KX& ads = *built.adService;
    auto* consent = ads.object().getComponent<GDPRPrivacy>();
    ASSERT_TRUE(consent);
    // Consent is present but switched off at first; the start-up timetable enables it later.
    EXPECT_FALSE(consent->enabled());
    struct Case {
        Object* panel;
        // Each loading panel must have exactly one of the two flags set, so that it serves its own
        // kind of ad.
        bool interstitial, rewarded;
    } cases[] = {{ads.InterstitialBGPanel, true, false}, {ads.RewardBGPanel, false, true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(c.panel);
        EXPECT_FALSE(c.panel->activeSelf()) << c.panel->name;
        auto* loading = c.panel->getComponent<Ad_Loading>();
        // Fatal, because the lines below follow these pointers.
        ASSERT_TRUE(loading && loading->loadingSlider && loading->loadingText) << c.panel->name;
        EXPECT_EQ(loading->isInterstitial, c.interstitial);
        EXPECT_EQ(loading->isRewarded, c.rewarded);
        EXPECT_EQ(loading->loadingSlider->fillAmount(), 0);
    }
    ASSERT_TRUE(ads.AppOpenBGPanel);
    EXPECT_FALSE(ads.AppOpenBGPanel->activeSelf());
}

TEST_F(ServicesObjectsTest, TheSoundControllerHasTheNamedEffectsAndAPlaylistOfRealClips) {
    MySoundController& sounds = *buildFromContent().soundController;
    std::vector<std::string> names;
    for (const auto& e : sounds.additionalGameSounds) {
        names.push_back(e.soundName);
        EXPECT_GT(e.sound->length, 0) << e.soundName << " read from its file";
    }
    // Compares order as well as names, so moving an effect within the list fails here too.
    EXPECT_EQ(names, (std::vector<std::string>{"ButtonClick", "TurnLeft", "TurnRight", "Achievement"}));
    ASSERT_EQ(sounds.backgroundMusic.size(), 3u);
    for (const auto* track : sounds.backgroundMusic) EXPECT_NEAR(track->length, 4.8, 0.01) << track->name;
}

TEST_F(ServicesObjectsTest, WithTestAdsOnTheInterstitialShownBehindItsPanelUsesTheSampleId) {
    AdManager_KX& ads = *buildFromContent().adService;
    frames(1);
    // Opening the panel is the whole trigger: the test calls no request method itself. The ad that
    // then appears must carry the interstitial id from the shipped configuration.
    ads.InterstitialBGPanel->setActive(true);
    ASSERT_TRUE(waitForAd());
    EXPECT_EQ(network().presentation()->unitId, "ca-app-pub-3940256099942544/1033173712");
}

}  // namespace
