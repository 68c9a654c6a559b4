// Stars of a won level: from the hit count, the best kept per mode and level, and the
// win panel's stars lit by the run's own.
#include "game/state/Stars.h"
#include "tests/gameplay/ClassicSceneFixture.h"

namespace gameplay_testing {
namespace {

using StarsTest = ClassicSceneTest;

TEST_F(StarsTest, AWinEarnsStarsByItsHitsAndTheLevelKeepsItsBest) {
    struct Case {
        int hits, won, best;
    } cases[] = {{2, 1, 1}, {0, 3, 3}, {1, 2, 3}, {3, 0, 3}};  // one level, run after run
    std::vector<Image*> panel;
    for (auto c : cases) {
        load(4);
        panel.clear();
        for (int i = 0; i < 3; ++i) panel.push_back(&widget<Image>("Star" + std::to_string(i), *manager().winPanel));
        manager().winStars = panel;
        manager().collisionsCount = c.hits;
        manager().call("Win");
        EXPECT_EQ(stars::best(modes::Classic, 4), c.best) << c.hits << " hits";
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(panel[static_cast<std::size_t>(i)]->color.a == 1, i < c.won) << c.hits << " hits, star " << i;
        }
    }
    EXPECT_EQ(Prefs::getInt("StarsClassic_4"), 3);
    EXPECT_EQ(stars::best(modes::Hybrid, 4), 0) << "each mode keeps its own";
    EXPECT_EQ(stars::best(modes::Classic, 5), 0);
}

TEST_F(StarsTest, ALostRunOrAHandEditedValueChangesNoStars) {
    load(2);
    manager().GameOver();
    EXPECT_FALSE(Prefs::hasKey(stars::key(modes::Classic, 2)));
    Prefs::setInt(stars::key(modes::City, 7), 99);
    EXPECT_EQ(stars::best(modes::City, 7), 3);
    Prefs::setInt(stars::key(modes::City, 7), -5);
    EXPECT_EQ(stars::best(modes::City, 7), 0);
}

}  // namespace
}  // namespace gameplay_testing
