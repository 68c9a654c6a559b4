// Coins on the route: the praise clip at once, 10 coins a second later.
#include "tests/gameplay/ClassicSceneFixture.h"

namespace gameplay_testing {
namespace {

using CoinsTest = ClassicSceneTest;

// The credit is added to the balance found at payout, not at pickup. Two coins of 10 lift the 100
// stored meanwhile to 120; a balance remembered from the pickup would give 25. The unknown mode
// still pays, but plays no praise and leaves the counter text alone.
TEST_F(CoinsTest, TwoCoinsWithinASecondCreditTwentyEachReadingTheBalanceAfresh) {
    struct Case {
        int mode;
        int praises;
        const char* text;
    } cases[] = {{modes::Classic, 2, "120"}, {7 /* no such mode */, 0, "5"}};
    for (auto c : cases) {
        load();
        sounds->started.clear();
        Prefs::setInt(keys::Coins, 5);
        manager().coinText->text = "5";
        // Changed only after load(), so the scene is always set up as Classic and just the pickup
        // sees the other mode.
        Prefs::setInt(keys::SelectedModeIndex, c.mode);
        ASSERT_TRUE(driveInto(*scene.coin, [&] { return !scene.coin2->activeSelf(); })) << "mode " << c.mode;
        EXPECT_FALSE(scene.coin->activeSelf());
        EXPECT_TRUE(scene.coinEffect->activeSelf());
        // The sum accepts whichever of the three clips a pickup plays.
        int praises = sounds->count("goodJob") + sounds->count("excellent") + sounds->count("wow");
        EXPECT_EQ(praises, c.praises) << "mode " << c.mode;
        EXPECT_EQ(coins(), 5) << "credited a second later";
        Prefs::setInt(keys::Coins, 100);  // credited meanwhile elsewhere
        advance(1.1);
        EXPECT_EQ(coins(), 120) << "mode " << c.mode;
        EXPECT_EQ(manager().coinText->text, c.text) << "mode " << c.mode;
        EXPECT_FALSE(scene.coinEffect->activeSelf());
        Prefs::setInt(keys::SelectedModeIndex, modes::Classic);
    }
}

TEST_F(CoinsTest, ACoinSpinsAboutItsOwnAxes) {
    load();
    advance(0.5);
    float turned = static_cast<float>(Time::time()) * 90 * 2 * kDegToRad;  // 90 deg/s about Y, speed 2
    Vec3 f = scene.coin->transform().forward();
    EXPECT_NEAR(f.x, std::sin(turned), 1e-3);
    EXPECT_NEAR(f.z, std::cos(turned), 1e-3);
}

TEST_F(CoinsTest, OnlyThePlayerPicksACoinUp) {
    load();
    Object& crate = engine().create("Crate");
    crate.transform().setPosition({0, 1, -3});
    crate.addComponent<BoxCollider>(Vec3::one());
    crate.addComponent<RigidBody>(50.0f).setVelocity({0, 0, 4});
    // Without gravity the crate keeps its height of 1, and 1.5 seconds at speed 4 carry it from z
    // -3 to about 3.
    crate.getComponent<RigidBody>()->setUseGravity(false);
    advance(1.5);
    EXPECT_TRUE(scene.coin->activeSelf());
    EXPECT_FALSE(scene.coinEffect->activeSelf());
}

}  // namespace
}  // namespace gameplay_testing
