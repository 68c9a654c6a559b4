// The bonus meter of the success panel, with the real ad service paying the reward.
#include "engine/anim/Animator.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/gameplay/SuccessBonus.h"
#include "tests/ads/AdsFixture.h"

namespace gameplay_testing {
namespace {

using namespace engine;

// Builds the meter by hand on top of the ad fixture, so a test places the needle exactly over a
// zone instead of waiting for its animation to get there.
class SuccessBonusTest : public ads_testing::AdsTest {
protected:
    // Both anchors sit on the parent's (0, 0) corner, so sizeDelta is the full size and the
    // position counts from that corner, whatever the parent's own size.
    Object& widget(const std::string& name, Object& parent, Vec2 center, Vec2 size) {
        Object& o = engine().create(name, &parent);
        auto& rect = o.addComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.sizeDelta = size;
        rect.setAnchoredPosition(center);
        o.addComponent<Image>();
        return o;
    }
    // A meter with zones "2x".."5x", 200 wide each from x = 0, and the needle at `needleX`.
    SuccessBonus& meter(float needleX, const std::string& amount) {
        SuccessBonus* out = nullptr;
        build([&] {
            Object& canvas = engine().create("Canvas");
            canvas.addComponent<Canvas>();
            Object& panel = widget("Meter", canvas, {960, 300}, {800, 100});
            // Zone centres fall at 100, 300, 500 and 700, so zone i spans 200 * i to 200 * (i +
            // 1). A needle at 300 is in the middle of "3x", one at 700 in the middle of "5x".
            for (int i = 0; i < 4; ++i) {
                widget(std::to_string(i + 2) + "x", panel, {100.0f + 200 * i, 50}, {200, 100})
                    .addComponent<BoxCollider2D>();
            }
            Object& needle = widget("Arrow", panel, {needleX, 50}, {20, 160});
            needle.addComponent<Animator>();
            needle.addComponent<BoxCollider2D>().setEnabled(false);
            auto& bonus = needle.addComponent<SuccessBonus>();
            bonus.watchVideoBtn = &widget("WatchVideo", canvas, {960, 100}, {300, 100}).addComponent<Button>();
            bonus.textMeshProUGUI = &widget("Amount", canvas, {960, 500}, {300, 100}).addComponent<Text>();
            bonus.textMeshProUGUI->text = amount;
            out = &bonus;
        });
        frames(1);
        return *out;
    }
};

// The order matters: the needle stops and the button locks at the call, but text and coins change
// only after the ad has been watched. Text that is no number counts as 0, so "abc" over "2x" gives
// "0 * 2 = 0", and a needle outside the zones leaves both text and coins alone.
TEST_F(SuccessBonusTest, TheRewardMultipliesTheAmountByTheZoneUnderTheStoppedNeedleAndPaysItOnce) {
    struct Case {
        float needleX;  // -200: beyond the zones
        const char* amount;
        const char* shown;
        int paid;
    } cases[] = {{300, "12", "12 * 3 = 36", 36}, {700, "12", "12 * 5 = 60", 60},
                 {100, "abc", "0 * 2 = 0", 0},   {-200, "12", "12", 0}};
    // One service is kept for all rows, so each later row also shows that the ad before it left
    // the service ready for another.
    AdManager_KX& ads = makeService();
    for (auto c : cases) {
        Screen::setSize(1280, 720);
        // Every row starts from 50 coins, so the expected total is 50 plus its own payment, 86 for
        // the first row.
        engine::Prefs::setInt(keys::Coins, 50);
        SuccessBonus& bonus = meter(c.needleX, c.amount);
        bonus.call("watchVideoForSuccessBonus");
        EXPECT_FALSE(bonus.object().getComponent<Animator>()->enabled()) << "the needle stops";
        EXPECT_FALSE(bonus.watchVideoBtn->interactable()) << "one offer";
        ASSERT_TRUE(waitForAd(12)) << c.amount;
        EXPECT_EQ(bonus.textMeshProUGUI->text, c.amount) << "nothing before the pay-out";
        // Half a second longer than the ad lasts, so the reward has been earned before the ad is
        // closed.
        watchAndClose(ads_testing::AdsTest::kAdSeconds + 0.5);
        frames(3);
        EXPECT_EQ(bonus.textMeshProUGUI->text, c.shown) << "needle at " << c.needleX;
        EXPECT_EQ(engine::Prefs::getInt(keys::Coins), 50 + c.paid) << "the bonus pays what it shows";
        // A repeated reward must not multiply again: 12 over "3x" pays 36 once, and the total
        // stays at 86.
        bonus.GiveRewardSuccessBonus();  // the reward handed out a second time
        frames(3);
        EXPECT_EQ(engine::Prefs::getInt(keys::Coins), 50 + c.paid) << "paid once";
        advance(1.5);
        // meter() creates a new "Canvas" for each row, so the used one is removed, and a frame
        // passes before the next is built.
        for (Object* root : engine().roots()) {
            if (root->name == "Canvas") root->destroy();
        }
        frames(1);
    }
    EXPECT_EQ(ads.RewardBGPanel->activeSelf(), false);
}

// No makeService() here, so nothing can answer the request. The offer is still used up: the needle
// stops and the button stays locked, and 15 seconds later the amount is unchanged.
TEST_F(SuccessBonusTest, WithoutTheAdServiceTheOfferStopsTheNeedleAndGivesNothing) {
    SuccessBonus& bonus = meter(300, "12");
    bonus.watchVideoForSuccessBonus();
    advance(15);
    EXPECT_FALSE(bonus.object().getComponent<Animator>()->enabled());
    EXPECT_FALSE(bonus.watchVideoBtn->interactable());
    EXPECT_EQ(bonus.textMeshProUGUI->text, "12");
    EXPECT_TRUE(log().contains("12"));
}

}  // namespace
}  // namespace gameplay_testing
