// The on-screen services and the player's pointer: scripted headless runs of the demo
// with its sample ads, and the order in which a press reaches the consent form, a
// full-screen ad, the banners and the game. Real services, real UI; the ad network's
// fill is the only thing set (always filled, after its default latency).
#include <gtest/gtest.h>

#include "engine/app/HeadlessRunner.h"
#include "engine/app/PointerRouter.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/app/demo/DemoHud.h"
#include "engine/app/demo/DemoScene.h"
#include "engine/render/DpScale.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/BannerView.h"
#include "engine/services/ConsentService.h"
#include "engine/ui/Screen.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

// Sends presses at the demo while ads, a banner or the consent form are up, and checks which layer
// received them. Most tests do this with a script and read the ad network, the HUD or the log once
// the run is over. The consent test goes a level lower: it sets up the services itself and calls a
// PointerRouter directly, so it can ask after each press whether the game's input saw it. Tests
// with several runs rebuild the engine in between, since ads, fuel and the log belong to it.
class OverlayTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Pixel positions in the tests, such as (640, 300), count on this size, so it is set again
        // with each new engine.
        Screen::setSize(1280, 720);
    }
    int play(const std::string& text) {
        std::string error;
        auto script = parseScript(text, "test.script", error);
        EXPECT_TRUE(script) << error;
        if (!script) return -1;
        registerDemoScene(engine());
        ScriptPlayer player(std::move(*script), {});
        return runHeadless(engine(), "Demo", 1200, &player);
    }
    DemoHud& hud() { return *engine().findObject("Demo")->getComponent<DemoHud>(); }
};

TEST_F(OverlayTest, AnInterstitialTakesEveryPressUntilItsCloseButtonAndThenTheGameGoesOn) {
    // The first NightButton click doesn't fail the run, although the ad lies over the button: the
    // status is still 0. That differs from a button covered by another widget of the game's UI,
    // where the click ends the run.
    ASSERT_EQ(play("wait 0.2\nclick DemoHud/AdButton\nwait 1.5\n"
                   "click DemoHud/NightButton\n"  // under the ad: swallowed
                   "click-ad-close\nwait 0.2\n"
                   "click DemoHud/NightButton\npress Up\nwait 2\nrelease Up\n"),
              0);
    EXPECT_FALSE(AdNetwork::of(engine()).presentation());
    // One click on the ad button must lead to one load request, with no second one made when the
    // ad closes.
    EXPECT_EQ(AdNetwork::of(engine()).loadRequestCount(), 1);
    EXPECT_TRUE(hud().night()) << "only the click after the ad closed reached the button";
    EXPECT_GT(engine().findObject("PlayerCar")->transform().position().z - -4.0f, 3.0f)
        << "the car drives after the ad";
}

TEST_F(OverlayTest, TheRefuelAdFillsTheTankOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* watch;
        bool filled;
    } cases[] = {{"2", false}, {"5.5", true}};
    for (const Case& c : cases) {
        TearDown();  // a fresh engine and demo for each case
        SetUp();
        // The 1.1 s lets the ad load and appear, so `watch` is roughly the time it is on screen:
        // closing after 2 s comes too early for the reward and 5.5 s is enough.
        ASSERT_EQ(play(std::string("wait 0.2\nclick DemoHud/RefuelButton\nwait 1.1\nwait ") +
                       c.watch + "\nclick-ad-close\nwait 0.2\n"),
                  0);
        EXPECT_EQ(hud().fuel == 1.0f, c.filled) << "watched " << c.watch << " s";
    }
}

TEST_F(OverlayTest, WatchingAdsClosesEachOnlyAtItsEndSoTheRewardPays) {
    // watch-ads gives up after its number of seconds without failing the run, hence status 0 with
    // the ad still up. The second run's 8 s cover both the loading and the countdown.
    ASSERT_EQ(play("wait 0.2\nclick DemoHud/RefuelButton\nwatch-ads 2\n"), 0);
    EXPECT_TRUE(AdNetwork::of(engine()).presentation()) << "still counting down: left on screen";
    TearDown();
    SetUp();
    ASSERT_EQ(play("wait 0.2\nclick DemoHud/RefuelButton\nwatch-ads 8\n"), 0);
    EXPECT_FALSE(AdNetwork::of(engine()).presentation()) << "closed once watched";
    EXPECT_EQ(hud().fuel, 1.0f);
}

TEST_F(OverlayTest, APressGoesToTheConsentFormThenTheBannersThenTheGame) {
    auto& consent = ConsentService::of(engine());
    // Set before update(), so the consent request already sees a device for which the form is
    // needed.
    consent.settings.deviceInEea = true;
    auto& ads = AdNetwork::of(engine());
    ads.initialize();
    PointerRouter::reportScreen(engine());
    auto banner = BannerView::create("u", AdSize::banner(), AdAnchor::Bottom);
    int clicks = 0;
    banner->onClicked = [&] { ++clicks; };
    banner->load(AdRequest{});
    // Held here because the callback's own pointer goes away when it returns, while the form has
    // to stay on screen for the presses below.
    std::shared_ptr<ConsentForm> form;
    consent.update({}, [&](auto) {
        ConsentForm::load(
            [&](std::shared_ptr<ConsentForm> f, auto) { (form = f)->show([](auto) {}); });
    });
    // Time for both the form and the banner to load; the test can't go on without the form, hence
    // the ASSERT below.
    advance(1.1);
    ASSERT_TRUE(consent.formOnScreen());

    const DpScale scale = DpScale::forWindow(1280, 720);
    // The banner's rectangle is in density-independent units while the router takes window pixels,
    // so it is converted before the centre is worked out.
    const ScreenRect onBanner = scale.toPixels(banner->rect());
    const Vec2 bannerCentre{onBanner.x + onBanner.width / 2, onBanner.y + onBanner.height / 2};
    PointerRouter router;
    auto press = [&](Vec2 at) {
        router.apply(engine(), at, true);
        // Read between press and release, while a press let through to the game still shows as
        // held. The release and the frame after it make the next call a new press.
        bool gameSawIt = engine().input().pointerHeld();
        frames(1);
        router.apply(engine(), at, false);
        frames(1);
        return gameSawIt;
    };
    EXPECT_FALSE(press(bannerCentre)) << "the form is modal";
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(consent.formOnScreen());
    auto reaches = [&](Key key) {
        // Routing comes before the key is set, so that what is on screen now decides whether the
        // key gets through. The key is read before the frame runs, as keyPressed tells of a new
        // press only.
        PointerRouter::routeKeys(engine());
        engine().input().setKey(key, true);
        bool seen = engine().input().keyPressed(key);
        frames(1);
        engine().input().setKey(key, false);
        return seen;
    };
    auto escapeReachesTheGame = [&] { return reaches(Key::Escape); };
    EXPECT_FALSE(escapeReachesTheGame()) << "nor do keys pass the form";
    EXPECT_TRUE(reaches(Key::F12)) << "the window's own keys always work";

    // The press that closes the form is used up by it: the game must not see it, even though the
    // form is gone afterwards. centreOf has a place to give only while the form is up.
    EXPECT_FALSE(press(*PointerRouter::centreOf(engine(), OverlayTarget::ConsentReject)));
    EXPECT_FALSE(consent.formOnScreen());
    EXPECT_EQ(consent.storedChoice(), ConsentChoice::Rejected);

    // The same point as the first press: with the form gone the banner takes it, and the game
    // still gets nothing.
    EXPECT_FALSE(press(bannerCentre));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(press({640, 300})) << "away from every overlay the game has the pointer";
    EXPECT_TRUE(escapeReachesTheGame());
    // Still 1: neither the press in the open nor the Escape key counted as a click on the banner.
    EXPECT_EQ(clicks, 1);
}

TEST_F(OverlayTest, OverlayActionsWithNothingOnScreenFailTheRunWithTheirLine) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"wait 0.1\nclick-ad-close\n", "test.script:2: no full-screen ad on screen"},
        {"wait 0.1\nconsent accept\n", "test.script:2: no consent form on screen"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        EXPECT_EQ(play(c.script), 1);
        EXPECT_TRUE(log().contains(c.error)) << c.script;
    }
}

}  // namespace
