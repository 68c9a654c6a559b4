// The game on a real saved game on disk. Edited by hand: one value changed with SQLite
// as a player would, and the game started on it again; each row says what the game
// shows of the edited value and the line it logs, and none may mislead or stop it.
// Refusing a write: another process holds the file while a car is bought.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/gameplay/MyClassicModeGameManager.h"
#include "game/menu/MyCarSelection.h"
#include "game/scenes/ContentDirectory.h"
#include "game/scenes/GameStartUp.h"
#include "game/state/CoinBank.h"
#include "game/state/Keys.h"
#include "game/state/LevelChoice.h"
#include "game/state/Modes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

using namespace engine;

class SavedGameOnDiskTest : public testing_support::EngineFixture {
protected:
    EngineConfig makeConfig() override {
        EngineConfig config;
        config.prefsPath = file().string();
        return config;
    }
    std::filesystem::path file() const { return dir.path() / "prefs.db"; }

    // A fresh saved game as a first start leaves it, of a player who chose Classic, then
    // `key` set to the SQL literal `value` behind the game's back, then the game started
    // on it.
    void startOnEditedSave(const std::string& key, const std::string& value) {
        TearDown();  // the file is free to be replaced
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        startGame();
        Prefs::setInt(keys::SelectedModeIndex, modes::Classic);
        TearDown();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
        const std::string sql = "INSERT OR REPLACE INTO prefs VALUES('" + key + "', " + value + ")";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
        startGame();
    }
    // A start of the game on the file: a new engine, as a new process has.
    void startGame() {
        TearDown();
        SetUp();
        Screen::setSize(1280, 720);
        level_choice::reset();
        AudioSystem::current().setSoundDirectory(contentDirectory() + "/sounds");
        startUpGame(engine());
    }
    void load(std::string_view scene) {
        engine().scenes().load(std::string(scene));
        frames(2);
    }
    static MyClassicModeGameManager& manager() { return *MyClassicModeGameManager::instance; }
    static int levelShown() {
        int shown = -1;
        for (int i = 0; i < static_cast<int>(manager().levels.size()); ++i) {
            if (manager().levels[i]->activeSelf()) shown = shown == -1 ? i : -2;
        }
        return shown;
    }
    void click(const std::string& path) {
        auto slash = path.find('/');
        Object* root = engine().findObject(path.substr(0, slash));
        Object* o = root ? root->find(path.substr(slash + 1)) : nullptr;
        ASSERT_TRUE(o && o->activeInHierarchy()) << path << " is not on screen";
        o->getComponent<Button>()->click();
        frames(1);
    }
    bool shown(const std::string& path) {
        auto slash = path.find('/');
        Object* root = engine().findObject(path.substr(0, slash));
        Object* o = root ? root->find(path.substr(slash + 1)) : nullptr;
        return o && o->activeInHierarchy();
    }
    void TearDown() override {
        level_choice::reset();
        EngineFixture::TearDown();
    }

    testing_support::TempDir dir;
};

TEST_F(SavedGameOnDiskTest, EachEditedValueIsReadSanelyAndSaysSo) {
    const int cap = coin_bank::kMaxCoins;
    // What the game shows of a value, in words a row can state.
    auto coinsShown = [] { return manager().coinText->text; };
    auto coinsAfterAWin = [] {
        manager().Win();  // no hits: +3
        return std::to_string(coin_bank::balance());
    };
    auto levelPlayed = [] {
        return std::to_string(levelShown()) + " stored " +
               std::to_string(Prefs::getInt(keys::CurrentLevel));
    };
    auto carDriven = [] { return std::to_string(manager().currentCarIndex); };
    auto carOnShow = [] {
        return std::to_string(MyCarSelection::shownCar()) + " stored " +
               std::to_string(Prefs::getInt(keys::SelectedCar));
    };
    auto modePlayed = [] {
        return std::to_string(Prefs::getInt(keys::SelectedModeIndex)) + " level " +
               std::to_string(levelShown());
    };
    auto controls = [] {
        return std::to_string(static_cast<int>(VehicleSettings::current().mobileController));
    };
    auto volume = [] { return std::to_string(AudioListener::volume()); };

    struct Case {
        const char* key;
        const char* value;  // as typed into sqlite3
        std::string_view scene;
        std::function<std::string()> read;
        std::string shows;
        std::string logs;  // empty: nothing asked of the log
    } cases[] = {
        {"Coins", "3000000000", modes::ClassicScene, coinsShown, std::to_string(cap), ""},
        {"Coins", "-50", modes::ClassicScene, coinsShown, "0", ""},
        {"Coins", "-50", modes::ClassicScene, coinsAfterAWin, "3", ""},
        {"Coins", "999999999", modes::ClassicScene, coinsAfterAWin, std::to_string(cap), ""},
        {"CurrentLevel", "42", modes::ClassicScene, levelPlayed, "29 stored 29",
         "\"CurrentLevel\" 42 names no level; playing level 30"},
        {"CurrentLevel", "-7", modes::ClassicScene, levelPlayed, "0 stored 0",
         "\"CurrentLevel\" -7 names no level; playing level 1"},
        {"SelectedCar", "9", modes::ClassicScene, carDriven, "0",
         "\"SelectedCar\" 9 names no car; driving car 0"},
        {"SelectedCar", "-2", modes::MainMenuScene, carOnShow, "0 stored 0",
         "\"SelectedCar\" -2 names no car; car 0 is selected"},
        {"SelectedModeIndex", "7", modes::ClassicScene, modePlayed, "1 level 0",
         "\"SelectedModeIndex\" 7 names no mode; playing Classic"},
        {"DRVControls", "7", modes::MainMenuScene, controls, "0",
         "mobile controller type 7 is not 0..3; kept 0"},
        {"MasterVolume", "7.5", modes::MainMenuScene, volume, std::to_string(1.0f), ""},
        {"MasterVolume", "-2.0", modes::MainMenuScene, volume, std::to_string(0.0f), ""},
    };
    for (const Case& c : cases) {
        const std::string row = std::string(c.key) + " = " + c.value;
        startOnEditedSave(c.key, c.value);
        load(c.scene);
        ASSERT_EQ(engine().scenes().activeName(), c.scene) << row;
        if (c.scene == modes::ClassicScene) {
            ASSERT_NE(MyClassicModeGameManager::instance, nullptr) << row;
        }
        EXPECT_EQ(c.read(), c.shows) << row;
        if (!c.logs.empty()) {
            EXPECT_EQ(log().count(c.logs), 1) << row << ": logged once";
        }
    }
}

TEST_F(SavedGameOnDiskTest, APurchaseTheSavedGameRefusesTellsThePlayerAndCostsNothing) {
    startGame();
    Prefs::setInt(keys::privacy, 1);
    load(modes::MainMenuScene);
    advance(2.2);
    click("MenuCanvas/mainMenuPanel/mainMenuAllObjects/Garage");
    click("MenuCanvas/carSelectionPanel/Next");
    const std::string wren = MyCarSelection::instance->carDetails[1].carName;

    sqlite3* other = nullptr;  // another process holds the file longer than the game waits
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    click("MenuCanvas/carSelectionPanel/Buy");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(shown("MenuOverlay/purchaseRefusedPanel")) << "the player is told";
    EXPECT_EQ(Prefs::getInt(keys::Coins), 1000);
    EXPECT_FALSE(Prefs::hasKey(keys::carUnlocked(wren)));
    EXPECT_TRUE(shown("MenuCanvas/carSelectionPanel/Buy")) << "still for sale";

    click("MenuOverlay/purchaseRefusedPanel/Card/Ok");
    EXPECT_FALSE(shown("MenuOverlay/purchaseRefusedPanel"));
    click("MenuCanvas/carSelectionPanel/Buy");
    EXPECT_FALSE(shown("MenuOverlay/purchaseRefusedPanel"));
    EXPECT_EQ(Prefs::getInt(keys::Coins), 200) << "bought once the file is free";
    EXPECT_EQ(Prefs::getInt(keys::carUnlocked(wren)), 1);
}

}  // namespace
