// Which Classic level a run plays: the chosen one, else (launch path) the stored one.
#include "tests/gameplay/ClassicSceneFixture.h"

namespace gameplay_testing {
namespace {

using LevelChoiceTest = ClassicSceneTest;

// Each row starts from wiped preferences, so the played level can come only from the row's own
// chosen and stored values. An index past the end is cut to the last level on both paths: stored
// 42 and picked 30 both play 29.
TEST_F(LevelChoiceTest, AChosenLevelIsPlayedAndOnlyTheLaunchPathContinuesFromTheStoredOne) {
    struct Case {
        const char* what;
        int chosen;  // -1: nothing chosen in this process
        int stored;  // -1: no "CurrentLevel"
        int played;
    } cases[] = {
        {"launch path, stored level", -1, 12, 12},
        {"launch path, nothing stored", -1, -1, 0},
        {"launch path, stored index past the last level", -1, 42, 29},
        {"level picked on the level screen", 3, 12, 3},
        {"first level picked over a stored one", 0, 12, 0},
        {"an index past the last level picked", 30, 12, 29},
    };
    for (auto c : cases) {
        Prefs::deleteAll();
        Prefs::setInt(keys::SelectedModeIndex, modes::Classic);
        if (c.stored >= 0) Prefs::setInt(keys::CurrentLevel, c.stored);
        // The choice outlives a scene load within the process, so it is dropped here; otherwise an
        // earlier pick could decide a launch-path row.
        level_choice::reset();
        load(c.chosen);
        EXPECT_EQ(MyUiControllerLevelFields::currentLevel, c.played) << c.what;
        // Exactly one level object may be active, and it has to be the one the index names.
        for (int i = 0; i < level_choice::kClassicLevelCount; ++i) {
            EXPECT_EQ(manager().levels[static_cast<std::size_t>(i)]->activeSelf(), i == c.played) << c.what;
        }
        EXPECT_TRUE(Prefs::hasKey(keys::CurrentLevel)) << c.what;
    }
}

TEST_F(LevelChoiceTest, ARelaunchAfterASkippedLevelContinuesAfterIt) {
    load(6);
    // Skipping level 6 has to store 7, because after the reset below the stored value is all that
    // load() can go by.
    manager().GiveRewardLevelSkip();
    frames(3);
    level_choice::reset();  // a new process: the launch path
    load();
    EXPECT_EQ(MyUiControllerLevelFields::currentLevel, 7);
}

}  // namespace
}  // namespace gameplay_testing
