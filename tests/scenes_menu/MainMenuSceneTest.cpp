// The menu scene as the game builds it, headless, with the start-up services of the
// splash page and the real Classic driving scene: the whole road from a fresh saved
// game to a level and back, and the pages of the main page, driven through the
// scenes' buttons and keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/CalendarDate.h"
#include "engine/services/AdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Toggle.h"
#include "game/ads/ServicesConfig.h"
#include "game/audio/MySoundController.h"
#include "game/gameplay/MyCityModeGameManager.h"
#include "game/gameplay/MyClassicModeGameManager.h"
#include "game/gameplay/MyHybridModeGameManager.h"
#include "game/menu/MyCarSelection.h"
#include "game/menu/MyUiController.h"
#include "game/scenes/ContentDirectory.h"
#include "game/scenes/GameStartUp.h"
#include "game/scenes/ServicesObjects.h"
#include "game/state/Keys.h"
#include "game/state/LevelChoice.h"
#include "game/state/Modes.h"
#include "game/state/StartBalance.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

// Tests reach the interface through object paths: a helper finds the object, presses it, runs
// frames and leaves the results to be read from Prefs, from visibility or from the managers'
// static instances. SetUp prepares the ad network, sound and start-up services before a test loads
// its first scene. Progress passes between scenes through Prefs and level_choice, so later steps
// of a test depend on earlier ones. Pages that may bring up an ad are followed by watchAds, which
// closes it before the next step.
class MainMenuSceneTest : public testing_support::EngineFixture {
protected:
    // Used both to configure the network and to time the wait in watchAds, so the two cannot drift
    // apart.
    static constexpr double kAdSeconds = 2;

    // The order matters: the ad network gets its settings before the service objects are built on
    // it. The start balance is also credited here, so a test finds coins in Prefs before it loads
    // a scene.
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::setSize(1280, 720);
        // The choice is reached without going through the engine, so a new engine alone does not
        // clear it. Resetting it here and in TearDown keeps one test's picked level out of the
        // next.
        level_choice::reset();
        AdNetworkSettings ads;
        ads.latencySeconds = 0.2;
        ads.adSeconds = kAdSeconds;
        AdNetwork::of(engine()).configure(ads);
        AudioSystem::current().setSoundDirectory(contentDirectory() + "/sounds");
        startUpGame(engine());
        // The ad service and its panels as the splash page makes them; they survive loads.
        build([&] { buildServiceObjects(engine(), loadServicesConfig(contentDirectory() + "/config.json")); });
        frames(1);
    }
    void TearDown() override {
        level_choice::reset();
        EngineFixture::TearDown();
    }

    // Two frames run after the load, so a test looks at the scene after its first updates and not
    // at the bare result of building it.
    void load(const std::string& scene) {
        engine().scenes().load(scene);
        frames(2);
    }
    // Only the first segment is looked up in the whole engine; the rest is searched below that
    // object. "MenuCanvas/coin/Amount" becomes the root "MenuCanvas" and the relative path
    // "coin/Amount". A path without a slash gives the root itself, and a missing root gives null,
    // so callers that dereference at once rely on the path being there.
    Object* at(const std::string& path) {
        auto slash = path.find('/');
        Object* root = engine().findObject(path.substr(0, slash), true);
        return root && slash != std::string::npos ? root->find(path.substr(slash + 1)) : root;
    }
    // A hidden target counts as a failure, since a player could not press it. The ASSERT macros
    // return from this helper only: the test goes on after a failed click, and its later checks
    // may fail as a consequence. The closing frame lets the click take effect before the caller
    // looks.
    void click(const std::string& path) {
        Object* o = at(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->activeInHierarchy()) << path;
        if (auto* b = o->getComponent<Button>()) b->click();
        else if (auto* t = o->getComponent<Toggle>()) t->click();
        else ADD_FAILURE() << path << " is neither a button nor a toggle";
        frames(1);
    }
    // False means either hidden or not found. Where absence would make a negative check pass for
    // the wrong reason, assert first that a related object is shown.
    bool shown(const std::string& path) {
        Object* o = at(path);
        return o && o->activeInHierarchy();
    }
    // Lets the loading panels run and watches every ad that shows to its end.
    void watchAds(double seconds) {
        AdNetwork& network = AdNetwork::of(engine());
        // Counts frames at 60 to the second, so 0.5 gives 30 rounds. Time spent inside an ad comes
        // on top: with one ad, watchAds(3) runs 180 frames plus the 2.2 seconds of the advance
        // below.
        for (int i = 0; i < seconds * 60; ++i) {
            if (network.presentation()) {
                // With ads of 2 seconds this waits 2.2, so the close is pressed after the ad has
                // run out and not during it.
                advance(kAdSeconds + 0.2);
                network.pressClose();
            }
            frames(1);
        }
    }
    // Down and up each get a frame of their own. Without the frame after the release, a second
    // press of the same key could look like one long hold.
    void press(Key key) {
        engine().input().setKey(key, true);
        frames(1);
        engine().input().setKey(key, false);
        frames(1);
    }
    // Every text on a card, in building order: the words a player reads.
    static void textsOf(const Object& o, std::vector<std::string>& out) {
        if (auto* t = o.getComponent<Text>()) out.push_back(t->text);
        // A parent comes before its children and siblings keep their order, so two cards can be
        // compared as plain lists. Hidden texts are collected too, as nothing here asks whether an
        // object is active.
        for (const Object* child : o.children()) textsOf(*child, out);
    }
    // Gives up after 600 frames, so a scene that never arrives fails the test and does not hang
    // it. The failure ends this helper only, which is why callers check a manager's instance
    // before using it.
    void untilScene(std::string_view scene) {
        for (int i = 0; i < 600 && engine().scenes().activeName() != scene; ++i) frames(1);
        ASSERT_EQ(engine().scenes().activeName(), scene);
        frames(2);
    }
};

// One long chain in which each stage needs the one before: the coins pay for the car, the ads open
// the levels, and the return to the menu checks what was saved on the way.
TEST_F(MainMenuSceneTest, FromAFreshSaveToLevelThreeAndBackWithTheCoinsKept) {
    load("MainMenu");
    EXPECT_TRUE(shown("MenuCanvas/privacyPolicyPanel"));
    EXPECT_FALSE(shown("MenuCanvas/mainMenuPanel"));
    click("MenuCanvas/privacyPolicyPanel/Card/Accept");
    EXPECT_EQ(Prefs::getInt(keys::privacy), 1);
    EXPECT_TRUE(shown("MenuOverlay/loadingGameAssetPanel"));
    advance(2.2);
    EXPECT_FALSE(shown("MenuOverlay/loadingGameAssetPanel")) << "the entry page hides itself";
    EXPECT_EQ(Prefs::getInt(keys::Coins), 1000);

    click("MenuCanvas/mainMenuPanel/mainMenuAllObjects/Play");
    // Moves from the first car to the second, index 1. Its price follows from the balances checked
    // around the purchase: 1000 before, 200 after, so 800 coins.
    click("MenuCanvas/carSelectionPanel/Next");
    EXPECT_TRUE(shown("MenuCanvas/carSelectionPanel/Buy"));
    click("MenuCanvas/carSelectionPanel/Buy");
    EXPECT_EQ(Prefs::getInt(keys::Coins), 200);
    EXPECT_EQ(Prefs::getInt(keys::SelectedCar), 1);
    click("MenuCanvas/carSelectionPanel/Drive");
    EXPECT_TRUE(shown("MenuCanvas/modeSelectionPanel"));
    watchAds(3);

    click("MenuCanvas/modeSelectionPanel/classicMode/Go");
    EXPECT_EQ(Prefs::getInt(keys::SelectedModeIndex), 1);
    EXPECT_TRUE(shown("MenuCanvas/ClassiclevelSelectionPanel"));
    watchAds(3);
    // Level 2 goes first and level 3 second, one watched ad for each. The count starts from the
    // free first level, so two ads leave Unlocks at 2 with levels 1 to 3 open.
    for (int level : {2, 3}) {
        std::string lock = "MenuCanvas/ClassiclevelSelectionPanel/Level" + std::to_string(level) + "/Lock";
        click(lock + "/WatchAd");
        watchAds(6);
        EXPECT_FALSE(shown(lock)) << "level " << level << " unlocked by the watched ad";
    }
    EXPECT_EQ(Prefs::getInt(keys::Unlocks), 2);

    click("MenuCanvas/ClassiclevelSelectionPanel/Level3");
    EXPECT_TRUE(shown("MenuOverlay/LevelLoadingPanel"));
    untilScene(modes::ClassicScene);
    auto* manager = MyClassicModeGameManager::instance;
    ASSERT_NE(manager, nullptr);
    // Tiles are numbered from 1 and levels from 0, so the tile Level3 gives 2 here and in the
    // check of the level roots below.
    EXPECT_EQ(MyUiController::currentLevel, 2);
    for (int i = 0; i < static_cast<int>(manager->levels.size()); ++i) {
        EXPECT_EQ(manager->levels[i]->activeSelf(), i == 2) << "level root " << i;
    }

    // The driving scene shows a notice of its own even though the menu's was accepted above. It is
    // accepted first, before the pause button is used.
    click("DrivingCanvas/PrivacyPanel/Card/AcceptButton");
    click("DrivingCanvas/GameplayAllControls/PauseButton");
    click("DrivingCanvas/PauseMenu/Card/HomeButton");
    untilScene(modes::MainMenuScene);
    watchAds(3);
    EXPECT_TRUE(shown("MenuCanvas/mainMenuPanel")) << "no privacy notice the second time";
    EXPECT_FALSE(shown("MenuCanvas/privacyPolicyPanel"));
    EXPECT_EQ(Prefs::getInt(keys::Coins), 200) << "the balance is kept, not reset";
    click("MenuCanvas/mainMenuPanel/mainMenuAllObjects/Play");
    ASSERT_NE(MyCarSelection::instance, nullptr);
    EXPECT_TRUE(MyCarSelection::instance->carDetails[1].isCarUnlocked) << "the bought car stays bought";

    // A restart of the game goes straight into the level picked.
    level_choice::reset();
    load(std::string(modes::ClassicScene));
    ASSERT_NE(MyClassicModeGameManager::instance, nullptr);
    // With level_choice cleared just before the load, index 2 can only come from what was saved
    // when level 3 was picked.
    EXPECT_TRUE(MyClassicModeGameManager::instance->levels[2]->activeSelf());
}

TEST_F(MainMenuSceneTest, EveryPageOpensAndClosesAndTheCityCardLeadsToTheCity) {
    // Marks the menu's notice as accepted beforehand, so the menu comes up on its main page once
    // the entry loading page has gone.
    Prefs::setInt(keys::privacy, 1);
    load("MainMenu");
    advance(2.2);
    struct Case {
        const char* open;
        const char* page;
        const char* close;
    } cases[] = {
        {"MenuCanvas/mainMenuPanel/mainMenuAllObjects/Settings", "MenuOverlay/settingsPanel",
         "MenuOverlay/settingsPanel/Card/Close"},
        {"MenuCanvas/mainMenuPanel/mainMenuAllObjects/RateUs", "MenuOverlay/rateUsPanel",
         "MenuOverlay/rateUsPanel/Card/Later"},
        {"MenuCanvas/mainMenuPanel/mainMenuAllObjects/Exit", "MenuOverlay/exitPanel", "MenuOverlay/exitPanel/Card/No"},
        {"MenuCanvas/mainMenuPanel/mainMenuAllObjects/Garage", "MenuCanvas/carSelectionPanel",
         "MenuCanvas/carSelectionPanel/Back"},
        {"MenuCanvas/mainMenuPanel/mainMenuAllObjects/DailyReward", "MenuCanvas/dailyRewardPanel",
         "MenuCanvas/dailyRewardPanel/Back"},
        {"MenuCanvas/mainMenuPanel/mainMenuAllObjects/Achievements", "MenuCanvas/achievementsPanel",
         "MenuCanvas/achievementsPanel/Back"},
        {"MenuCanvas/mainMenuPanel/mainMenuAllObjects/Profile", "MenuCanvas/profilePanel",
         "MenuCanvas/profilePanel/Back"},
    };
    // Each round has to end on the main page, because click insists that the next button to open
    // is active. A page that fails to close can therefore upset the rounds after it.
    for (const Case& c : cases) {
        click(c.open);
        EXPECT_TRUE(shown(c.page)) << c.open;
        click(c.close);
        EXPECT_FALSE(shown(c.page)) << c.close;
        EXPECT_TRUE(shown("MenuCanvas/mainMenuPanel")) << c.close;
    }

    click("MenuCanvas/mainMenuPanel/mainMenuAllObjects/Settings");
    // The wheel is chosen first so that the 0 expected for the buttons is a real change from 2 and
    // cannot be mistaken for a value never written.
    click("MenuOverlay/settingsPanel/Card/SteeringWheel");
    EXPECT_EQ(Prefs::getInt(keys::DRVControls), 2);
    click("MenuOverlay/settingsPanel/Card/Buttons");
    EXPECT_EQ(Prefs::getInt(keys::DRVControls), 0);
    click("MenuOverlay/settingsPanel/Card/Close");

    click("MenuCanvas/mainMenuPanel/mainMenuAllObjects/MoreGames");
    // The expected address is read from the same configuration the services were built with, so
    // changing it there needs no change here.
    EXPECT_EQ(device().lastOpenedUrl, loadServicesConfig(contentDirectory() + "/config.json").moreGamesUrl);

    click("MenuCanvas/mainMenuPanel/mainMenuAllObjects/Play");
    click("MenuCanvas/carSelectionPanel/Drive");
    watchAds(3);
    click("MenuCanvas/modeSelectionPanel/cityMode/Go");
    EXPECT_EQ(Prefs::getInt(keys::SelectedModeIndex), modes::City);
    ASSERT_TRUE(shown("MenuCanvas/CitylevelSelectionPanel"));
    EXPECT_TRUE(shown("MenuCanvas/CitylevelSelectionPanel/Level2/Lock/WatchAd")) << "the next lot can be unlocked";
    click("MenuCanvas/CitylevelSelectionPanel/Level1");
    untilScene(modes::CityScene);
    ASSERT_NE(MyCityModeGameManager::instance, nullptr);
    EXPECT_EQ(MyCityModeGameManager::instance->levelIndex(), 0);
    EXPECT_EQ(Prefs::getInt(keys::CitySelectedLevel), 0);
}

TEST_F(MainMenuSceneTest, EscapeGoesBackFromWhatIsOnTopAndEnterConfirmsTheDialog) {
    Prefs::setInt(keys::privacy, 1);
    load("MainMenu");
    // Sent before the wait on purpose: the entry loading page is still up, and Escape must not
    // reach the main page, where it would open the exit dialog.
    press(Key::Escape);
    EXPECT_FALSE(shown("MenuOverlay/exitPanel")) << "the entry loading page takes the key";
    advance(2.2);

    // In order, each case going on from where the one before left the menu.
    struct Case {
        // Clicked in order before the key is pressed; empty when the case starts from the page the
        // last one left.
        std::vector<const char*> open;
        Key key;
        const char* gone;  // hidden by the key (nothing: the key opened a dialog)
        const char* shows;
    } cases[] = {
        {{"MenuCanvas/mainMenuPanel/mainMenuAllObjects/Settings"}, Key::Escape, "MenuOverlay/settingsPanel",
         "MenuCanvas/mainMenuPanel"},
        {{}, Key::Escape, nullptr, "MenuOverlay/exitPanel"},
        {{}, Key::PadB, "MenuOverlay/exitPanel", "MenuCanvas/mainMenuPanel"},
        {{"MenuCanvas/mainMenuPanel/mainMenuAllObjects/Garage", "MenuCanvas/carSelectionPanel/Paint"}, Key::Escape,
         "MenuCanvas/carSelectionPanel/PaintPage", "MenuCanvas/carSelectionPanel"},
        {{"MenuCanvas/carSelectionPanel/Drive", "MenuCanvas/modeSelectionPanel/cityMode/Go"}, Key::Escape,
         "MenuCanvas/CitylevelSelectionPanel", "MenuCanvas/modeSelectionPanel"},
        {{"MenuCanvas/modeSelectionPanel/classicMode/Go"}, Key::Escape, "MenuCanvas/ClassiclevelSelectionPanel",
         "MenuCanvas/modeSelectionPanel"},
        {{}, Key::Escape, "MenuCanvas/modeSelectionPanel", "MenuCanvas/carSelectionPanel"},
        {{}, Key::Escape, "MenuCanvas/carSelectionPanel", "MenuCanvas/mainMenuPanel"},
        {{"MenuCanvas/mainMenuPanel/mainMenuAllObjects/Settings"}, Key::Enter, "MenuOverlay/settingsPanel",
         "MenuCanvas/mainMenuPanel"},
    };
    int n = 0;
    // The order of the table is part of the test. For example, Escape on the paint page closes
    // that page alone and leaves the car page open, and the next case begins by clicking Drive on
    // it. Inserting or moving a case means checking where its neighbours start and end.
    for (const Case& c : cases) {
        for (const char* path : c.open) {
            click(path);
            // Half a second outlasts the 0.2 seconds of ad latency set in SetUp, so an ad brought
            // up by the click is closed before the key is sent.
            watchAds(0.5);
        }
        press(c.key);
        if (c.gone) {
            EXPECT_FALSE(shown(c.gone)) << "case " << n;
        }
        EXPECT_TRUE(shown(c.shows)) << "case " << n;
        ++n;
    }
    // The last case closed the settings with Enter; this makes sure the exit dialog did not come
    // up along the way.
    EXPECT_FALSE(shown("MenuOverlay/exitPanel"));

    click("MenuCanvas/mainMenuPanel/mainMenuAllObjects/Garage");
    click("MenuCanvas/carSelectionPanel/Drive");
    watchAds(0.5);
    click("MenuCanvas/modeSelectionPanel/classicMode/Go");
    watchAds(0.5);
    click("MenuCanvas/ClassiclevelSelectionPanel/Level1");
    // The key must neither close the loading page nor call off the load, so the test goes on to
    // wait for the level itself.
    press(Key::Escape);
    EXPECT_TRUE(shown("MenuOverlay/LevelLoadingPanel")) << "the level loading page takes the key";
    untilScene(modes::ClassicScene);
}

TEST_F(MainMenuSceneTest, TheDailyAchievementsAndProfilePagesByKeysWithTheProfileOnTheMainPage) {
    // A fixed date, set before the menu loads, makes the reward independent of the day the test
    // runs. It stays the same throughout, so the second attempt below falls on the same day.
    device().setToday(CalendarDate{2025, 3, 1});
    Prefs::setInt(keys::privacy, 1);
    load("MainMenu");
    advance(2.2);
    watchAds(1);  // the ad shown on entry
    const std::string main = "MenuCanvas/mainMenuPanel/mainMenuAllObjects/";

    click(main + "DailyReward");
    press(Key::Enter);
    // The start balance of 1000 plus the 50 coins of day 1.
    EXPECT_EQ(Prefs::getInt(keys::Coins), 1050) << "Enter collects the day on offer";
    EXPECT_EQ(at("MenuCanvas/coin/Amount")->getComponent<Text>()->text, "1050");
    press(Key::PadA);
    EXPECT_EQ(Prefs::getInt(keys::Coins), 1050) << "one reward a day";
    press(Key::Escape);
    EXPECT_FALSE(shown("MenuCanvas/dailyRewardPanel"));
    EXPECT_TRUE(shown("MenuCanvas/mainMenuPanel"));

    click(main + "Achievements");
    EXPECT_TRUE(shown("MenuCanvas/achievementsPanel/Achievement1/Collect")) << "Classic level 1 is being played";
    press(Key::PadA);
    EXPECT_EQ(Prefs::getInt(keys::Achievement), 1);
    EXPECT_TRUE(shown("MenuCanvas/achievementsPanel/Achievement1/Collected"));
    press(Key::PadB);
    EXPECT_TRUE(shown("MenuCanvas/mainMenuPanel"));

    click(main + "Profile");
    // One step on from the first picture, which is why the main page is expected to show avatar_1
    // at the end.
    click("MenuCanvas/profilePanel/Next");
    // The field has to be selected first, since sendText goes to the event system and names no
    // target.
    at("MenuCanvas/profilePanel/Name")->getComponent<InputField>()->select();
    // The name contains a size tag deliberately. It must be saved as typed, and the main page must
    // show the tag as characters and not obey it, which is why the check there compares plainText.
    EventSystem::current()->sendText("Robin <size=80>");
    click("MenuCanvas/profilePanel/Flags/jp");
    press(Key::Enter);
    EXPECT_EQ(Prefs::getString(keys::name), "Robin <size=80>");
    press(Key::Escape);
    EXPECT_TRUE(shown("MenuCanvas/mainMenuPanel"));
    const std::string card = main + "Profile/";
    EXPECT_EQ(at(card + "Name")->getComponent<Text>()->plainText(), "Robin <size=80>");
    EXPECT_EQ(at(card + "Avatar")->getComponent<Image>()->sprite, "avatar_1");
    EXPECT_EQ(at(card + "Flag")->getComponent<Image>()->sprite, "flag_jp");
}

TEST_F(MainMenuSceneTest, TheDailyDaysAchievementsAndPicturesAreAllThere) {
    // No page is opened and the notice is not accepted: at finds hidden objects too, so texts and
    // pictures can be read where they are.
    load("MainMenu");
    // Indexed by day minus one, so day 7 is read from index 6 and must show "+400".
    const int coins[] = {50, 100, 150, 200, 250, 300, 400, 500};
    for (int day = 1; day <= 8; ++day) {
        const std::string tile = "MenuCanvas/dailyRewardPanel/Day" + std::to_string(day);
        EXPECT_EQ(at(tile + "/Day")->getComponent<Text>()->text, "DAY " + std::to_string(day));
        EXPECT_EQ(at(tile + "/Amount")->getComponent<Text>()->text, "+" + std::to_string(coins[day - 1]));
    }
    // Odd entries carry the trophy and even ones the medal, so entry 1 is a trophy and entry 10 a
    // medal.
    for (int entry = 1; entry <= 10; ++entry) {
        const std::string e = "MenuCanvas/achievementsPanel/Achievement" + std::to_string(entry);
        EXPECT_FALSE(at(e + "/Title")->getComponent<Text>()->text.empty()) << e;
        EXPECT_EQ(at(e + "/Picture")->getComponent<Image>()->sprite, entry % 2 ? "trophy" : "medal") << e;
    }
    // Every picture the menu names is a file the picture generator wrote.
    std::set<std::string> sprites;
    // Passing true takes in the images on pages not open now. The set keeps each sprite name once,
    // so a shared picture is looked up on disk a single time.
    for (Image* image : engine().findAll<Image>(true)) {
        if (!image->sprite.empty()) sprites.insert(image->sprite);
    }
    // Checks that the collection reached the pages that hold these pictures; otherwise the file
    // check below could pass on a nearly empty set. Inside this loop the name shown is the string
    // and hides the fixture's helper.
    for (const char* shown : {"avatar_0", "avatar_5", "flag_fr", "flag_co", "flag_none", "gift"}) {
        EXPECT_TRUE(sprites.contains(shown)) << shown;
    }
    for (const std::string& sprite : sprites) {
        EXPECT_TRUE(std::filesystem::exists(contentDirectory() + "/pictures/" + sprite + ".png")) << sprite;
    }
}

TEST_F(MainMenuSceneTest, ThePaintPageTicksTheColourTheShownCarWears) {
    Prefs::setInt(keys::privacy, 1);
    load("MainMenu");
    advance(2.2);
    watchAds(1);  // the ad shown on entry
    const std::string page = "MenuCanvas/carSelectionPanel/PaintPage/";
    // Joins the names of the ticked swatches, so two ticks at once would give "YellowGreen" and
    // match none of the expected values. It also demands that each swatch show either its tick or
    // its ad sign, not both or neither, so it may only be called while the paint page is open.
    auto ticked = [&] {
        std::string t;
        for (const char* swatch : {"Red", "Yellow", "Green"}) {
            if (shown(page + swatch + "/Selected")) t += swatch;
            EXPECT_NE(shown(page + swatch + "/Selected"), shown(page + swatch + "/Ad")) << swatch;
        }
        return t;
    };
    click("MenuCanvas/mainMenuPanel/mainMenuAllObjects/Garage");
    click("MenuCanvas/carSelectionPanel/Paint");
    EXPECT_EQ(ticked(), "") << "the factory colour";
    click(page + "Yellow");
    // The swatch is paid for with an ad, so the tick is checked only after the ad has been
    // watched.
    watchAds(4);
    EXPECT_EQ(ticked(), "Yellow");
    click("MenuCanvas/carSelectionPanel/Next");
    EXPECT_EQ(ticked(), "") << "the next car wears its own colour";
    click("MenuCanvas/carSelectionPanel/Previous");
    EXPECT_EQ(ticked(), "Yellow") << "the first car keeps its paint while the page is open";
    click(page + "Close");
    click("MenuCanvas/carSelectionPanel/Paint");
    EXPECT_EQ(ticked(), "") << "closing the page put the factory colour back";
}

TEST_F(MainMenuSceneTest, EveryScenesMusicIsHeard) {
    for (std::string_view scene :
         {modes::SplashScene, modes::MainMenuScene, modes::ClassicScene, modes::CityScene}) {
        // A scene the engine has no registration for is passed over, so it neither fails the test
        // nor counts as heard.
        if (!engine().scenes().isRegistered(std::string(scene))) continue;
        load(std::string(scene));
        ASSERT_NE(MySoundController::instance, nullptr) << scene;
        EXPECT_NE(AudioSystem::current().listener(), nullptr) << scene;
        // The cast is unchecked and relies on the fixture running on the null backend, which keeps
        // the voices and their mix for tests to read.
        auto& backend = static_cast<NullAudioBackend&>(AudioSystem::current().backend());
        float loudest = 0;
        // Voice numbers are walked from 1 to the last one started, leaving out those no longer
        // playing. With nothing playing, loudest stays 0 and the check below fails.
        for (VoiceId v = 1; v <= backend.lastStarted(); ++v) {
            if (backend.isPlaying(v)) loudest = std::max(loudest, backend.mixOf(v).gain);
        }
        EXPECT_GT(loudest, 0.3f) << scene << ": the music plays at a volume one hears";
    }
}

TEST_F(MainMenuSceneTest, TheFirstLevelsNoticeOpensThePolicyAndSaysWhatTheMenusNoticeSays) {
    load(std::string(modes::ClassicScene));  // the start-up path: level 1 before any menu
    ASSERT_TRUE(shown("DrivingCanvas/PrivacyPanel"));
    std::vector<std::string> level, menu;
    textsOf(*at("DrivingCanvas/PrivacyPanel/Card"), level);
    click("DrivingCanvas/PrivacyPanel/Card/PolicyButton");
    EXPECT_EQ(device().lastOpenedUrl,
              loadServicesConfig(contentDirectory() + "/config.json").privacyPolicyUrl);
    // Looks through the log after the click, so a refused address shows up even if the last opened
    // one matches.
    for (const std::string& line : log().texts())
        EXPECT_EQ(line.find("refused"), std::string::npos) << line;

    load(std::string(modes::MainMenuScene));
    ASSERT_TRUE(shown("MenuCanvas/privacyPolicyPanel"));
    textsOf(*at("MenuCanvas/privacyPolicyPanel/Card"), menu);
    EXPECT_EQ(level, menu);
    // Two empty lists would also be equal, so the comparison above means something only if the
    // cards hold texts.
    EXPECT_GE(level.size(), 4u) << "title, body and two captions";
}

TEST_F(MainMenuSceneTest, TheStartBalanceComesOnceBeforeAnyLevelAndEarnedCoinsStay) {
    EXPECT_EQ(Prefs::getInt(keys::Coins), start_balance::kCoins) << "credited at start-up";
    load(std::string(modes::ClassicScene));
    ASSERT_NE(MyClassicModeGameManager::instance, nullptr);
    // Calls the win directly, without driving. With no hits the level pays collisionScore0, so the
    // new balance is the start balance plus that amount.
    MyClassicModeGameManager::instance->Win();  // level 1, no hits
    const int won = Prefs::getInt(keys::Coins);
    EXPECT_EQ(won, start_balance::kCoins + MyClassicModeGameManager::instance->collisionScore0);
    load(std::string(modes::MainMenuScene));
    EXPECT_EQ(Prefs::getInt(keys::Coins), won) << "the menu keeps what the level paid";
    startUpGame(engine());  // the next start of the game
    EXPECT_EQ(Prefs::getInt(keys::Coins), won);
    Prefs::setInt(keys::Coins, 0);  // everything spent
    // A balance of 0 must not look like a fresh save. The grant has to remember that it was given
    // by something other than the number of coins.
    EXPECT_FALSE(start_balance::grant());
    EXPECT_EQ(Prefs::getInt(keys::Coins), 0);
}

TEST_F(MainMenuSceneTest, TheLevelLoadingBarMovesBeforeTheLevelAppears) {
    Prefs::setInt(keys::privacy, 1);
    load(std::string(modes::MainMenuScene));
    advance(2.2);
    // Goes straight to the mode's level page, skipping the garage and the mode cards, which this
    // test is not about.
    MyUiController::instance->SelectMode(modes::Classic);
    watchAds(3);
    click("MenuCanvas/ClassiclevelSelectionPanel/Level1");
    // The pointer belongs to the menu scene. The loop below checks the active scene before each
    // read, so the bar is not touched once the level has replaced the menu.
    auto* bar = at("MenuOverlay/LevelLoadingPanel/Bar")->getComponent<Image>();
    std::vector<float> fills;  // what each drawn frame of the menu shows
    for (int i = 0; i < 120 && engine().scenes().activeName() == modes::MainMenuScene; ++i) {
        // The value is taken before the frame runs, so the list starts with what the bar shows
        // right after the click.
        fills.push_back(bar->fillAmount());
        frames(1);
    }
    ASSERT_EQ(engine().scenes().activeName(), modes::ClassicScene);
    ASSERT_GE(fills.size(), 10u);
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end())) << "the bar never goes back";
    // Reads the last value but one. The assertion that there are at least 10 entries keeps this
    // index in range.
    EXPECT_GE(fills[fills.size() - 2], 0.4f) << "well on its way before the level shows";
    // Sorted order alone would accept a bar that stands still, as equal neighbours count as
    // sorted. More than 10 different values prove that it moves.
    EXPECT_GT(std::set<float>(fills.begin(), fills.end()).size(), 10u)
        << "it moves, frame by frame";
}

TEST_F(MainMenuSceneTest, TheTilesUnlockCaptionReadsAtTwentyPixelsIn720p) {
    load(std::string(modes::MainMenuScene));
    // Two thirds of a pixel per unit, so 20 pixels on a 720-line screen correspond to a font size
    // of 30 units.
    constexpr float kPixelsPerUnit = 720.0f / 1080.0f;  // the canvas is 1920 x 1080 units
    for (int level = 2; level <= 30; ++level) {
        Object* ad = at("MenuCanvas/ClassiclevelSelectionPanel/Level" + std::to_string(level) +
                        "/Lock/WatchAd");
        ASSERT_NE(ad, nullptr) << level;
        auto* caption = ad->getComponentInChildren<Text>(true);
        ASSERT_NE(caption, nullptr) << level;
        EXPECT_EQ(caption->text, "UNLOCK (AD)");
        EXPECT_GE(caption->fontSize * kPixelsPerUnit, 20.0f) << "level " << level;
    }
}

TEST_F(MainMenuSceneTest, AfterTheTwentiethCityLevelEveryCityLevelIsOpen) {
    Prefs::setInt(keys::privacy, 1);
    // On the story screen a count of 3 opens chapters up to 4. Counted that way, 20 goes one past
    // the last of the twenty tiles, and the page must cope with it.
    Prefs::setInt(keys::CityUnlocks, 20);
    load("MainMenu");
    advance(2.2);
    MyUiController::instance->SelectMode(modes::City);
    watchAds(3);
    const std::string screen = "MenuCanvas/CitylevelSelectionPanel/";
    // Has to come before the loop: shown also answers false for a missing tile, so without this
    // the lock checks could pass on an empty page.
    ASSERT_TRUE(shown(screen + "Level20"));
    for (int level = 2; level <= 20; ++level) {
        EXPECT_FALSE(shown(screen + "Level" + std::to_string(level) + "/Lock")) << "level " << level;
    }
}

TEST_F(MainMenuSceneTest, TheStoryScreenOffersThirtyChaptersLockedPastTheCountAndPlaysThePickedOne) {
    Prefs::setInt(keys::privacy, 1);
    Prefs::setInt(keys::HybridUnlocks, 3);
    // Not a repeat of the line further up: keys::Privacy and keys::privacy are two names that
    // differ only in their capital.
    Prefs::setInt(keys::Privacy, 1);
    load("MainMenu");
    advance(2.2);
    click("MenuCanvas/mainMenuPanel/mainMenuAllObjects/Play");
    click("MenuCanvas/carSelectionPanel/Drive");
    watchAds(3);
    click("MenuCanvas/modeSelectionPanel/storyMode/Go");
    EXPECT_EQ(Prefs::getInt(keys::SelectedModeIndex), modes::Hybrid);
    const std::string screen = "MenuCanvas/storyModeLevelSelectionPanel/";
    ASSERT_TRUE(shown(screen + "Level30"));
    EXPECT_FALSE(shown(screen + "Level31"));
    for (int chapter = 2; chapter <= 30; ++chapter) {
        const std::string lock = screen + "Level" + std::to_string(chapter) + "/Lock";
        // The count of 3 stands for chapters opened beyond the first, so 1 to 4 are open and 5 is
        // the first locked one. Only that one offers the ad; chapters 6 to 30 show a lock without
        // it.
        EXPECT_EQ(shown(lock), chapter > 4) << "chapter " << chapter;
        EXPECT_EQ(shown(lock + "/WatchAd"), chapter == 5) << "chapter " << chapter;
    }
    click(screen + "Level5/Lock/WatchAd");
    watchAds(6);
    EXPECT_EQ(Prefs::getInt(keys::HybridUnlocks), 4);
    EXPECT_FALSE(shown(screen + "Level5/Lock"));

    click(screen + "Level5");
    untilScene(modes::ClassicScene);
    auto* story = MyHybridModeGameManager::instance;
    ASSERT_NE(story, nullptr);
    // The story has no scene of its own here: it runs in the Classic scene, and its manager points
    // at the Classic manager that plays the level. Chapter 5 is index 4 in both, and the saved
    // SelectedLevel agrees.
    EXPECT_EQ(story->playedRun(), MyClassicModeGameManager::instance);
    EXPECT_EQ(story->levelIndex(), 4);
    EXPECT_TRUE(MyClassicModeGameManager::instance->levels[4]->activeSelf());
    EXPECT_EQ(Prefs::getInt(keys::SelectedLevel), 4);
}

}  // namespace
