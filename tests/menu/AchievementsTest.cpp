// The achievements page: which entries a level offers, collecting, and collected
// entries that stay collected.
#include "game/menu/MyAchievementManager.h"
#include "tests/menu/MenuFixture.h"

using namespace engine;
using namespace menu_testing;

namespace {

// Builds a small achievements page in the test engine and reads back what it shows. openPage gives
// the page ten entries, and looks turns their active children into a ten-character string that the
// tests compare. What the page shows depends on two static level fields and on stored keys, so
// both are set before the page is opened or switched on again. Those values outlive a page, which
// lets a test destroy one page and check what the next one makes of them.
constexpr int kEntries = 10;

class AchievementsTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        MySoundController::instance->additionalGameSounds.push_back(
            {"Achievement", &AudioSystem::current().defineClip("Achievement", 0.5)});
    }

    // The page with ten bare entries (not reached, collect, collected), shown once.
    MyAchievementManager& openPage() {
        MyAchievementManager* out = nullptr;
        build([&] {
            Object& page = engine().create("achievementsPanel");
            auto& manager = page.addComponent<MyAchievementManager>();
            for (int i = 0; i < kEntries; ++i) {
                Object& entry = page.createChild("Achievement" + std::to_string(i + 1));
                // The order of the three children matters: looks reads them by index, 1 for ready
                // and 2 for collected.
                entry.createChild("NotYet");
                entry.createChild("Collect").setActive(false);
                entry.createChild("Collected").setActive(false);
                manager.AchievementButton.push_back(&entry);
            }
            out = &manager;
        });
        frames(1);
        return *out;
    }
    void reopen(MyAchievementManager& page) {
        page.object().setActive(false);
        page.object().setActive(true);
    }
    // Each entry's look: '.' not reached, 'C' ready to collect, 'X' collected.
    static std::string looks(const MyAchievementManager& page) {
        std::string out;
        for (Object* entry : page.AchievementButton) {
            const auto& parts = entry->children();
            // Collected is tested first, so it wins if both parts are active. "NotYet" is not
            // read: '.' means that neither of the other two is on.
            out += parts[2]->activeSelf() ? 'X' : parts[1]->activeSelf() ? 'C' : '.';
        }
        return out;
    }
};

TEST_F(AchievementsTest, EachEntryIsOfferedOnExactlyItsLevel) {
    struct Case {
        int classic, city;  // the level fields, 0-based
        const char* looks;
    } cases[] = {
        {0, 0, "C........."},  {9, 2, ".CC......."},   {14, 4, "...CC....."},
        {16, 6, ".....CC..."}, {24, 14, ".......CC."}, {1, 19, ".........C"},
        {10, 3, ".........."}, {25, 20, ".........."},
    };
    // The last two cases offer nothing, since an entry needs its exact level and not merely that
    // level reached: City 2 offers entry 1, while City 3 offers nothing.
    for (const Case& c : cases) {
        MyUiController::currentLevel = c.classic;
        MyUiController::CitycurrentLevel = c.city;
        MyAchievementManager& page = openPage();
        EXPECT_EQ(looks(page), c.looks) << "Classic " << c.classic << ", City " << c.city;
        page.object().destroy();
        frames(1);
    }
}

TEST_F(AchievementsTest, TwoCollectedEntriesBothStayCollected) {
    MyAchievementManager& page = openPage();
    EXPECT_TRUE(log().contains("1st if Statement0"));
    int sounds = soundsPlayed();
    page.CollectAchievementReward(0);
    EXPECT_EQ(soundsPlayed() - sounds, 1) << "the achievement sound";
    EXPECT_EQ(Prefs::getInt(keys::Achievement), 1);
    EXPECT_EQ(looks(page), "X.........");

    MyUiController::currentLevel = 9;
    // No frame runs before the next check, so the page has to refresh while it is being switched
    // on.
    reopen(page);
    EXPECT_EQ(looks(page), "X.C.......");
    page.CollectAchievementReward(2);
    // The key holds the entry number plus one: entry 0 stored 1, and entry 2 now replaces it with
    // 3. This key alone therefore can't tell that entry 0 was collected too.
    EXPECT_EQ(Prefs::getInt(keys::Achievement), 3) << "the entry collected last";

    MyUiController::currentLevel = 0;
    page.object().destroy();
    frames(1);
    MyAchievementManager& later = openPage();
    EXPECT_EQ(looks(later), "X.X.......") << "both stay collected, on their level or not";
    EXPECT_TRUE(log().contains("1st else if Statement3"));
}

TEST_F(AchievementsTest, AStoreWithOnlyTheLastEntryReadsAsThatEntryCollected) {
    Prefs::setInt(keys::Achievement, 3);
    MyAchievementManager& page = openPage();
    EXPECT_EQ(looks(page), "C.X.......") << "entry 0 ready on level 1, entry 2 collected";
    EXPECT_TRUE(MyAchievementManager::isCollected(2));
    EXPECT_FALSE(MyAchievementManager::isCollected(0));
}

TEST_F(AchievementsTest, OutOfRangeNumbersCollectNothingAndCrashNothing) {
    Prefs::setInt(keys::Achievement, 42);
    // With ten entries the mask is 1023, so its complement sets bit 10 and all above it. Bit 10
    // would belong to number 10, yet isCollected(10) must still be false.
    Prefs::setInt(keys::AchievementsCollected,
                  ~((1 << kEntries) - 1));  // only bits beyond the entries
    MyAchievementManager& page = openPage();
    EXPECT_EQ(looks(page), "C.........");
    for (int outside : {-1, kEntries}) page.CollectAchievementReward(outside);
    EXPECT_EQ(Prefs::getInt(keys::Achievement), 42);
    EXPECT_FALSE(MyAchievementManager::isCollected(kEntries));
}

}  // namespace
