// The town's people: the person model and its moves, played by the real animator.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/scenes/PersonBuilder.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Object;
using engine::Vec3;

// Builds the person model under a root object and, for the moves, lets a real animator play them
// while simulated time advances. The tests set the animator's bools and then compare world
// positions of body parts, found by path from the root. A raised arm is one whose end is above its
// own pivot, and a walk shifts the Person child while the root stays put.
class PeopleTest : public testing_support::EngineFixture {
protected:
    // Someone standing at (5, 0, 5) facing east, with the moves.
    engine::Animator& person() {
        Object& root = engine().create("Man");
        root.transform().setPose({5, 0, 5}, engine::Quat::yawDegrees(90));
        buildPerson(root, 0);
        auto& moves = root.addComponent<engine::Animator>();
        moves.controller = personMoves();
        // One frame lets the animator take its first step, so poses read afterwards are animated
        // ones.
        frames(1);
        return moves;
    }
    // The path starts below the animator's own object and must name an existing part, as the
    // result of the lookup is used unchecked.
    static Vec3 at(const engine::Animator& a, const char* path) {
        return a.object().find(path)->transform().position();
    }
};

TEST_F(PeopleTest, APersonHasAHeadABodyArmsAndLegsInTheLooksGiven) {
    Object& root = engine().create("Someone");
    Object& p = buildPerson(root, 2);
    for (const char* part : {"Body/Head", "Body/Torso", "Body/ArmL/End", "Body/ArmR/End",
                             "Body/LegL/End", "Body/LegR/End"}) {
        ASSERT_NE(p.find(part), nullptr) << part;
    }
    EXPECT_NEAR(p.find("Body/Head")->transform().position().y, 1.69f, 0.1f) << "about 1.75 m tall";
    Object& other = buildPerson(engine().create("SomeoneElse"), 3);
    auto shirt = [](Object& person) {
        return person.find("Body/Torso")->getComponent<engine::MeshRenderer>()->material();
    };
    EXPECT_NE(shirt(p)->color, shirt(other)->color);
    // Compares material pointers, not colours: look 2 + kPersonLooks wraps to look 2 and must
    // return the very same material.
    EXPECT_EQ(shirt(buildPerson(engine().create("Twin"), 2 + kPersonLooks)), shirt(p))
        << "looks wrap and are shared";
}

TEST_F(PeopleTest, PointRaisesTheRightArmAndHoldsIt) {
    auto& man = person();
    // Read once before the move and used as the reference throughout.
    const float shoulder = at(man, "Person/Body/ArmR").y;
    EXPECT_LT(at(man, "Person/Body/ArmR/End").y, shoulder) << "the arm hangs";
    man.setBool("point", true);
    advance(0.5);
    EXPECT_GT(at(man, "Person/Body/ArmR/End").y, shoulder + 0.3f) << "the hand is up";
    EXPECT_LT(at(man, "Person/Body/ArmL/End").y, shoulder) << "the other arm hangs";
    advance(3);
    EXPECT_GT(at(man, "Person/Body/ArmR/End").y, shoulder + 0.3f) << "and stays up";
}

// Straight ahead (east), the hailing arm coming down, then standing where the walk ended.
TEST_F(PeopleTest, IsWalkWalksAShortWayAheadThenStands) {
    // Both passes leave a figure called Man at the same spot. They do not mix, because each lookup
    // starts from that pass's animator.
    for (bool pointing : {false, true}) {
        auto& man = person();
        if (pointing) {
            man.setBool("point", true);
            advance(0.5);
        }
        man.setBool("iswalk", true);
        // East is +x, so x grows from 5. Past 5.2 the walk has begun, and below the full length it
        // has not ended yet.
        advance(kPersonWalkSeconds / 2);
        const Vec3 halfway = at(man, "Person");
        EXPECT_GT(halfway.x, 5.2f) << pointing;
        EXPECT_LT(halfway.x, 5 + kPersonWalkLength) << pointing;
        // The extra second shows that the figure stops at the end instead of walking on.
        advance(kPersonWalkSeconds / 2 + 1);
        EXPECT_NEAR(at(man, "Person").x, 5 + kPersonWalkLength, 0.01f) << pointing;
        EXPECT_NEAR(at(man, "Person").z, 5, 0.01f) << pointing;
        EXPECT_LT(at(man, "Person/Body/ArmR/End").y, at(man, "Person/Body/ArmR").y) << pointing;
        EXPECT_EQ(man.object().transform().position(), (Vec3{5, 0, 5}))
            << "the figure's place stays";
    }
}

}  // namespace
