// The main menu controller: first wake, pages, modes, settings, links and free coins.
#include "engine/anim/Tweens.h"
#include "engine/vehicle/VehicleSettings.h"
#include "tests/menu/MenuFixture.h"

using namespace engine;
using namespace menu_testing;

namespace {

using MainMenuTest = MenuTest;

// Wakes the main menu controller on a prepared store and then presses its buttons by calling their
// handlers. Stored keys, the time scale and the vehicle settings are set before makeMenu where a
// test is about waking, because the controller reads or changes them as it starts. The checks look
// at the panels, the store, the device and the ad service. MyUiController::instance admits one
// controller at a time, so tests that loop over menus destroy the old one and run a frame before
// building the next.
TEST_F(MainMenuTest, FirstWakeOnAnEmptyStoreCreatesTheKeysAndOpensOnThePrivacyNotice) {
    // Starts from the other layout, so that the change to TouchButtons can be seen.
    VehicleSettings::of(engine()).mobileController = MobileController::SteeringWheel;
    MyUiController& ui = makeMenu();
    // The fallback of -1 tells a key that was created with 0 from one that is still absent.
    EXPECT_EQ(Prefs::getInt(keys::Unlocks, -1), 0);
    EXPECT_EQ(Prefs::getInt(keys::CityUnlocks, -1), 0);
    EXPECT_EQ(Prefs::getInt(keys::DRVControls, -1), 0);
    EXPECT_EQ(VehicleSettings::of(engine()).mobileController, MobileController::TouchButtons);
    EXPECT_EQ(Prefs::getInt(keys::Coins), 1000);
    EXPECT_TRUE(ui.privacyPolicyPanel->activeSelf());
    EXPECT_FALSE(ui.coin->activeSelf());
    EXPECT_FALSE(ui.mainMenuPanel->activeSelf());
    EXPECT_FALSE(ui.loadingGameAssetPanel->activeSelf());
    EXPECT_EQ(MyUiController::instance, &ui);
}

TEST_F(MainMenuTest, ALaterWakeKeepsTheControlsSettingAndTheBalanceAndOpensOnTheMenu) {
    // A stored 2 stands for the steering wheel and 0 for the touch buttons. The wake must apply
    // the stored value and not overwrite it with the first-run default.
    Prefs::setInt(keys::DRVControls, 2);
    Prefs::setInt(keys::Coins, 120);
    Prefs::setInt(keys::privacy, 1);
    // A restart: the package is back at its default; the stored wheel is applied.
    VehicleSettings::of(engine()).mobileController = MobileController::TouchButtons;
    Time::setTimeScale(0);  // a paused driving scene
    MyUiController& ui = makeMenu();
    EXPECT_EQ(VehicleSettings::of(engine()).mobileController, MobileController::SteeringWheel);
    EXPECT_EQ(Prefs::getInt(keys::Coins), 120);
    // The time scale belongs to the engine and not to a scene, so a pause would carry over into
    // the menu if the wake did not set it back to 1.
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(ui.privacyPolicyPanel->activeSelf());
    for (Object* shown : {ui.coin, ui.mainMenuPanel, ui.loadingGameAssetPanel}) {
        EXPECT_TRUE(shown->activeSelf()) << shown->name;
    }
}

TEST_F(MainMenuTest, SelectModeStoresTheIndexAndOpensThatModesScreen) {
    struct Case {
        int mode;
        const char* screen;  // nullptr: no screen opens
    } cases[] = {{0, "storyModeLevelSelectionPanel"},
                 {1, "ClassiclevelSelectionPanel"},
                 {2, "CitylevelSelectionPanel"},
                 {5, nullptr}};
    for (const auto& c : cases) {
        // A new service for each case starts with its interstitial panel closed, so an open panel
        // comes from this case's SelectMode.
        AdManager_KX& ads = makeService();
        MyUiController& ui = makeMenu();
        ui.modeSelectionPanel->setActive(true);
        int before = soundsPlayed();
        ui.SelectMode(c.mode);
        // The index is stored even for mode 5, which has no screen. In that case the selection
        // page stays open and one click is heard instead of two.
        EXPECT_EQ(Prefs::getInt(keys::SelectedModeIndex), c.mode);
        for (Object* screen : {ui.storyModeLevelSelectionPanel, ui.ClassiclevelSelectionPanel,
                               ui.CitylevelSelectionPanel}) {
            EXPECT_EQ(screen->activeSelf(), c.screen && screen->name == c.screen) << c.mode << " " << screen->name;
        }
        EXPECT_EQ(ui.modeSelectionPanel->activeSelf(), !c.screen) << c.mode;
        EXPECT_EQ(ads.InterstitialBGPanel->activeSelf(), c.screen != nullptr) << c.mode;
        EXPECT_EQ(soundsPlayed() - before, c.screen ? 2 : 1) << c.mode << ": clicks";
        ads.object().destroy();
        // A controller left alive would make the next one destroy itself, and the next case would
        // then use a menu that is gone.
        ui.object().destroy();
        frames(1);
    }
}

TEST_F(MainMenuTest, EnableMenuLeavesTheHybridScreenOpenUnderneath) {
    MyUiController& ui = makeMenu();
    ui.storyModeLevelSelectionPanel->setActive(true);
    ui.ClassiclevelSelectionPanel->setActive(true);
    ui.EnableMenu(ui.mainMenuPanel);
    EXPECT_TRUE(ui.mainMenuPanel->activeSelf());
    // EnableMenu closes the Classic screen but not this one, so code that leaves the Hybrid screen
    // has to close it separately.
    EXPECT_TRUE(ui.storyModeLevelSelectionPanel->activeSelf());
    EXPECT_FALSE(ui.ClassiclevelSelectionPanel->activeSelf());
}

TEST_F(MainMenuTest, ControlButtonsStoreAndSetTheLayout) {
    MyUiController& ui = makeMenu();
    struct Case {
        void (MyUiController::*handler)();
        int stored;
        // The wheel comes first because a new store starts on the touch buttons; this way both
        // calls change something.
        MobileController setting;
    } cases[] = {{&MyUiController::SetSteeringControl, 2, MobileController::SteeringWheel},
                 {&MyUiController::SetArrowControl, 0, MobileController::TouchButtons}};
    for (const auto& c : cases) {
        (ui.*c.handler)();
        EXPECT_EQ(Prefs::getInt(keys::DRVControls), c.stored);
        EXPECT_EQ(VehicleSettings::of(engine()).mobileController, c.setting);
    }
}

TEST_F(MainMenuTest, MusicButtonsSwitchTheMusicObject) {
    build([&] {
        auto& sound = engine().create("Music").addComponent<MySoundController>();
        sound.backgroundMusic.push_back(&AudioSystem::current().defineClip("Theme", 30));
    });
    MyUiController& ui = makeMenu();
    // The pointer is kept so that the object's state can still be read once it has been switched
    // off.
    Object* music = engine().findObject("Background Music");
    ASSERT_NE(music, nullptr);
    ui.MusicOff();
    EXPECT_FALSE(music->activeSelf());
    ui.MusicOn();
    EXPECT_TRUE(music->activeSelf());
}

TEST_F(MainMenuTest, LinksOpenOnlyTheirConfiguredPages) {
    MyUiController& ui = makeMenu();
    ui.rateUsUrl = "https://bayline.example/rate";
    ui.moreGamesUrl = "https://bayline.example/games";
    ui.privacyPolicyUrl = "https://bayline.example/privacy";
    struct Case {
        void (MyUiController::*handler)();
        std::string url;
    } cases[] = {{&MyUiController::RateUs, ui.rateUsUrl},
                 {&MyUiController::moreGames, ui.moreGamesUrl},
                 {&MyUiController::privacyPolicyLink, ui.privacyPolicyUrl}};
    for (const auto& c : cases) {
        // Clears the address left by the case before, which would otherwise look like a page
        // opened by the refused call.
        device().lastOpenedUrl.clear();
        (ui.*c.handler)();
        EXPECT_EQ(device().lastOpenedUrl, "") << c.url << ": not registered, refused";
        // Registering one address does not open the way for the others: by the second case the
        // first is already allowed, and the second is still refused.
        device().allowUrl(c.url);
        (ui.*c.handler)();
        EXPECT_EQ(device().lastOpenedUrl, c.url);
    }
}

TEST_F(MainMenuTest, AcceptingThePrivacyNoticeStoresItAndStartsTheLoadingPage) {
    MyUiController& ui = makeMenu();
    ui.PrivacyPolicy();
    EXPECT_EQ(Prefs::getInt(keys::privacy), 1);
    EXPECT_TRUE(ui.loadingGameAssetPanel->activeSelf());
}

TEST_F(MainMenuTest, ExitQuitsTheApplication) {
    makeMenu().exitGameYesBtn();
    EXPECT_TRUE(device().quitRequested);
}

TEST_F(MainMenuTest, Give500CoinsAddsToTheBalance) {
    MyUiController& ui = makeMenu();
    // The balance is changed after the wake, which had set it to 1000. A result of 620 shows that
    // the handler adds to the stored balance; adding to the value from the wake would give 1500.
    Prefs::setInt(keys::Coins, 120);
    ui.Give500Coins();
    EXPECT_EQ(Prefs::getInt(keys::Coins), 620);
    EXPECT_EQ(ui.startingScore, 620);
}

TEST_F(MainMenuTest, FreeCoinsArePaidOnceForAWatchedAdAndNotForOneClosedEarly) {
    struct Case {
        double watch;
        int coins;
    } cases[] = {{kAdSeconds + 0.5, 1500}, {kAdSeconds / 2, 1000}};
    for (const auto& c : cases) {
        // The balance is reset for each case, since the first one leaves 1500 in the store.
        Prefs::setInt(keys::Coins, 1000);
        AdManager_KX& ads = makeService();
        MyUiController& ui = makeMenu();
        ui.GiveReward();
        ASSERT_TRUE(waitForAd(10));
        watchAndClose(c.watch);
        // The extra time gives a second payment the chance to show: the watched ad must end at
        // 1500, not 2000.
        advance(3);
        EXPECT_EQ(Prefs::getInt(keys::Coins), c.coins) << "watched " << c.watch << " s";
        ads.object().destroy();
        ui.object().destroy();
        frames(1);
    }
}

TEST_F(MainMenuTest, ModeCardsShrinkAwayEachInItsOwnTime) {
    MyUiController& ui = makeMenu();
    // The cards are put at full size first, so a scale of zero later is the result of the back
    // button's shrinking.
    for (Image* c : {ui.storyMode, ui.classicMode, ui.cityMode, ui.comingSoon}) {
        c->object().transform().setLocalScale(Vec3::one());
    }
    ui.ModeSelectionBackBtn();
    // At 0.55 s the story card has finished while the Classic card is still shrinking; by 1.35 s
    // the other three are gone too.
    advance(0.55);
    EXPECT_EQ(ui.storyMode->object().transform().localScale(), Vec3{});
    EXPECT_GT(ui.classicMode->object().transform().localScale().x, 0);
    advance(0.8);
    for (Image* c : {ui.classicMode, ui.cityMode, ui.comingSoon}) {
        EXPECT_EQ(c->object().transform().localScale(), Vec3{}) << c->object().name;
    }
}

TEST_F(MainMenuTest, ASecondControllerDestroysItself) {
    MyUiController& first = makeMenu();
    // The returned reference is not kept, because this second controller removes itself and the
    // first must stay the registered one.
    makeMenu();
    EXPECT_EQ(MyUiController::instance, &first);
    EXPECT_EQ(engine().findAll<MyUiController>(true), std::vector<MyUiController*>{&first})
        << "the second one's object is gone";
}

}  // namespace
