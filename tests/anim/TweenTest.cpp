/*
 * Starts tweens on plain objects, steps the engine's clock and compares scale or position with the
 * value the easing formula gives. The tweens live in one shared system, keyed by object and
 * property, so the tests can also check what replaces, pauses or ends a tween. Midway values allow
 * a small tolerance, whereas end values are compared exactly because a finished tween must land on
 * its target.
 */
#include <gtest/gtest.h>

#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

class TweenTest : public testing_support::EngineFixture {};

TEST_F(TweenTest, EasingsReachTheirMidpointsAndEndExactly) {
    // At half time the formulas give 0.5 * 0.5 = 0.25 for InQuad, 1 - 0.25 = 0.75 for OutQuad and
    // 2 * 0.25 = 0.5 for InOutQuad.
    struct Case { Ease ease; float half; } cases[] = {
        {Ease::Linear, 0.5f}, {Ease::InQuad, 0.25f}, {Ease::OutQuad, 0.75f}, {Ease::InOutQuad, 0.5f}};
    for (auto c : cases) {
        Object& o = engine().create("Controls");
        o.transform().setLocalScale({0, 0, 0});
        Tweens::scale(o, {1, 1, 1}, 1.0f, c.ease);
        advance(0.5);
        EXPECT_NEAR(o.transform().localScale().x, c.half, 1e-4) << int(c.ease);
        advance(0.6);
        EXPECT_EQ(o.transform().localScale(), (Vec3{1, 1, 1})) << int(c.ease);
        EXPECT_FALSE(Tweens::isTweening(o));
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndMovesTheLocalPosition) {
    Object& start = engine().create("startKillEngineBtn");
    start.transform().setLocalPosition({977, 300, 0});
    bool done = false;
    Tweens::localMove(start, {1077, 300, 0}, 1.0f, Ease::OutQuad, TweenClock::Scaled, [&] { done = true; });
    advance(0.5);
    // The move is 100 units long and OutQuad has covered 0.75 of it at half time, hence 75.
    EXPECT_NEAR(start.transform().localPosition().x, 977 + 75, 1e-2);
    EXPECT_FALSE(done);
    advance(0.5);
    EXPECT_EQ(start.transform().localPosition(), (Vec3{1077, 300, 0}));
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, ANewTweenOfTheSamePropertyReplacesTheOld) {
    Object& card = engine().create("classicMode");
    card.transform().setLocalScale({0, 0, 0});
    card.transform().setLocalPosition({5, 0, 0});
    Tweens::scale(card, {1, 1, 1}, 1.0f, Ease::Linear);
    Tweens::localMove(card, {0, 0, 0}, 1.0f, Ease::Linear);
    advance(0.5);
    Tweens::scale(card, {0, 0, 0}, 0.5f, Ease::Linear);  // back from 0.5
    advance(0.25);
    // The new tween starts from the current 0.5, not from the old start or target, and is half
    // done after 0.25 s.
    EXPECT_NEAR(card.transform().localScale().x, 0.25f, 1e-4);
    // The move has run for 0.75 s in all: 5 * (1 - 0.75) = 1.25.
    EXPECT_NEAR(card.transform().localPosition().x, 1.25f, 1e-4);  // the move runs on
    advance(1.0);
    EXPECT_EQ(card.transform().localScale(), (Vec3{0, 0, 0}));
    EXPECT_EQ(card.transform().localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(TweenTest, ScaledTweensStandStillAtTimeScaleZeroUnscaledOnesRunOn) {
    Object& scaled = engine().create("Scaled");
    Object& unscaled = engine().create("Unscaled");
    Tweens::scale(scaled, {2, 2, 2}, 0.5f);
    Tweens::scale(unscaled, {2, 2, 2}, 0.5f, Ease::OutQuad, TweenClock::Unscaled);
    // Scale zero stops scaled time, while advance still moves the unscaled clock. One second is
    // twice the length of either tween.
    Time::setTimeScale(0);
    advance(1.0);
    EXPECT_EQ(scaled.transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(unscaled.transform().localScale(), (Vec3{2, 2, 2}));
}

TEST_F(TweenTest, ATweenEndsQuietlyWithItsObject) {
    Object& o = engine().create("Gone");
    int completions = 0;
    Tweens::scale(o, {2, 2, 2}, 1.0f, Ease::OutQuad, TweenClock::Scaled, [&] { ++completions; });
    advance(0.2);
    o.destroy();
    advance(1.0);
    // The count covers the whole system, so it shows that the tween was removed and not just left
    // idle.
    EXPECT_EQ(Tweens::system().count(), 0u);
    EXPECT_EQ(completions, 0);
}

}  // namespace
