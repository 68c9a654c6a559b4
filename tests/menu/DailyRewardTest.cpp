// The daily-reward ladder over stored dates and rungs, one reward a day, and payouts
// that keep the coins and the collected flag together. Today is set on the device.
#include <sqlite3.h>

#include <optional>

#include "engine/core/CalendarDate.h"
#include "game/menu/MyDailyRewardManager.h"
#include "tests/menu/MenuFixture.h"

using namespace engine;
using namespace menu_testing;

namespace {

constexpr const char* kToday = "2025-03-10";

class DailyRewardTest : public MenuTest {
protected:
    // A file store, so that a second connection can hold it locked.
    EngineConfig makeConfig() override {
        EngineConfig config;
        config.prefsPath = (dir.path() / "prefs.db").string();
        return config;
    }

    // The page as the menu builds it, opened on `today`; its start has run.
    MyDailyRewardManager& openPage(const char* today = kToday) {
        device().setToday(parseIsoDate(today));
        MyDailyRewardManager* out = nullptr;
        build([&] {
            Object& page = engine().create("dailyRewardPanel");
            auto& daily = page.addComponent<MyDailyRewardManager>();
            daily.coinText = &page.createChild("Coins").addComponent<Text>();
            for (int coins : {50, 100, 150, 200, 250, 300, 400, 500}) {
                auto& b = page.createChild("Day").addComponent<Button>();
                b.setInteractable(false);
                daily.rewardButton.push_back(&b);
                daily.rewardCoin.push_back(coins);
            }
            out = &daily;
        });
        frames(1);
        return *out;
    }
    void close(MyDailyRewardManager& daily) {
        daily.object().destroy();
        frames(1);
    }
    // The buttons that can be pressed, by number.
    static std::vector<int> offered(const MyDailyRewardManager& daily) {
        std::vector<int> on;
        for (int i = 0; i < static_cast<int>(daily.rewardButton.size()); ++i) {
            if (daily.rewardButton[i]->interactable()) on.push_back(i);
        }
        return on;
    }
};

TEST_F(DailyRewardTest, TheLadderOverStoredDatesAndRungs) {
    struct Case {
        const char* stored;  // "PlayDateOld"; nullptr: absent
        int rung;            // "PlayGameCount"; 0: absent
        std::vector<int> offered;
        int rungAfter;
        const char* storedAfter;
    } cases[] = {
        {nullptr, 0, {0}, 1, kToday},            // first visit
        {"2025-03-09", 1, {1}, 2, kToday},       // the next day
        {"2025-03-08", 3, {3}, 4, kToday},       // two days later
        {"2025-03-04", 6, {6}, 7, kToday},       // six days later
        {"2025-03-09", 7, {7}, 7, kToday},       // the top rung repeats
        {"2025-03-09", 9, {}, 9, kToday},        // a rung outside 1 to 7
        {"2025-03-03", 5, {}, 1, kToday},        // a week away: back to rung 1, nothing today
        {"2025-02-28", 4, {}, 1, kToday},        // ten days away
        {"2025-03-12", 4, {}, 4, "2025-03-12"},  // the clock went back
        {"10/03/2025", 5, {0}, 1, kToday},       // not a date: a first visit
        {"2025-02-30", 5, {0}, 1, kToday},       // no such day
    };
    for (const Case& c : cases) {
        Prefs::deleteAll();
        if (c.stored) Prefs::setString(keys::PlayDateOld, c.stored);
        if (c.rung) Prefs::setInt(keys::PlayGameCount, c.rung);
        log().clear();
        MyDailyRewardManager& daily = openPage();
        const std::string label = c.stored ? c.stored : "(none)";
        EXPECT_EQ(offered(daily), c.offered) << label;
        EXPECT_EQ(Prefs::getInt(keys::PlayGameCount), c.rungAfter) << label;
        EXPECT_EQ(Prefs::getString(keys::PlayDateOld), c.storedAfter) << label;
        const bool unreadable = c.stored && !parseIsoDate(c.stored);
        const std::string warning = "the stored play date \"" + label +
                                    "\" is not a date YYYY-MM-DD; the daily rewards start again";
        EXPECT_EQ(log().count(warning), unreadable ? 1 : 0) << label;
        close(daily);
    }
}

TEST_F(DailyRewardTest, OneRewardADayAndTheNextDayClearsTheFlag) {
    MyDailyRewardManager& first = openPage("2025-03-10");
    first.Reward(0);
    EXPECT_EQ(Prefs::getInt(keys::DailyCheck), 1);
    close(first);

    MyDailyRewardManager& again = openPage("2025-03-10");
    EXPECT_TRUE(offered(again).empty()) << "collected today";
    close(again);

    MyDailyRewardManager& tomorrow = openPage("2025-03-11");
    EXPECT_EQ(Prefs::getInt(keys::DailyCheck), 0) << "a new day clears the flag";
    EXPECT_EQ(offered(tomorrow), std::vector<int>{1});
    close(tomorrow);

    MyDailyRewardManager& later = openPage("2025-03-11");
    EXPECT_EQ(offered(later), std::vector<int>{1}) << "offered today and not collected yet";
    EXPECT_EQ(Prefs::getInt(keys::PlayGameCount), 2) << "the ladder ran once today";
}

TEST_F(DailyRewardTest, AButtonPaysItsOwnAmountAndTurnsItselfOff) {
    Prefs::setInt(keys::Coins, 1000);
    Prefs::setString(keys::PlayDateOld, "2025-03-09");
    Prefs::setInt(keys::PlayGameCount, 2);
    MyDailyRewardManager& daily = openPage();
    ASSERT_EQ(offered(daily), std::vector<int>{2});
    Button& focused = *daily.rewardButton[5];
    focused.setInteractable(true);
    focused.select();  // the widget that has focus is not the one that pays

    daily.Reward(2);
    EXPECT_EQ(Prefs::getInt(keys::Coins), 1150);
    EXPECT_EQ(daily.coinText->text, "1150");
    EXPECT_EQ(daily.coin, 1150);
    EXPECT_EQ(Prefs::getInt(keys::DailyCheck), 1);
    EXPECT_EQ(offered(daily), std::vector<int>{5});

    for (int outside : {-1, 8}) {
        daily.Reward(outside);
        EXPECT_EQ(Prefs::getInt(keys::Coins), 1150) << outside;
    }
    EXPECT_TRUE(log().contains("there is no daily reward number 8"));
}

TEST_F(DailyRewardTest, CoinsAndTheCollectedFlagAreKeptTogetherOrNotAtAll) {
    Prefs::setInt(keys::Coins, 1000);
    MyDailyRewardManager& daily = openPage();
    ASSERT_EQ(offered(daily), std::vector<int>{0});
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path() / "prefs.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    daily.Reward(0);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(Prefs::getInt(keys::Coins), 1000);
    EXPECT_EQ(Prefs::getInt(keys::DailyCheck), 0);
    EXPECT_EQ(offered(daily), std::vector<int>{0}) << "the reward can still be collected";

    daily.Reward(0);
    EXPECT_EQ(Prefs::getInt(keys::Coins), 1050);
    EXPECT_EQ(Prefs::getInt(keys::DailyCheck), 1);
}

}  // namespace
