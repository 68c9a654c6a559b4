// The engine's list of moved objects, which a view reads once a frame instead of every
// pose: kept only while tracked, each object once, destroyed ones dropped. And the world
// pose a transform keeps once read, which follows every change above it.
#include <gmock/gmock.h>

#include "tests/support/EngineFixture.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

using MovedObjectsTest = testing_support::EngineFixture;

TEST_F(MovedObjectsTest, EveryWayOfMovingListsTheObjectOnceWhileTracked) {
    Object& a = engine().create("a");
    Object& b = engine().create("b");
    Object& c = engine().create("c");
    Object& d = engine().create("d");
    a.transform().setLocalPosition({1, 0, 0});
    EXPECT_THAT(engine().takeMoved(), IsEmpty()) << "nothing is kept while nobody tracks moves";

    engine().trackMoves(true);
    a.transform().setLocalPosition({2, 0, 0});
    a.transform().setLocalRotation(Quat::yawDegrees(30));
    b.transform().setPose({0, 1, 0}, Quat{});
    c.transform().setLocalScale({2, 2, 2});
    d.setParent(&a);
    EXPECT_THAT(engine().takeMoved(), ElementsAre(&a, &b, &c, &d));
    EXPECT_THAT(engine().takeMoved(), IsEmpty());
    b.transform().rotateAround({}, Vec3::up(), 1);
    EXPECT_THAT(engine().takeMoved(), ElementsAre(&b)) << "listed again after being taken";
}

TEST_F(MovedObjectsTest, DestroyedObjectsLeaveTheListAtTheEndOfTheFrame) {
    engine().trackMoves(true);
    Object& root = engine().create("root");
    Object& child = root.createChild("child");
    Object& other = engine().create("other");
    child.transform().setLocalPosition({0, 1, 0});
    other.transform().setLocalPosition({0, 1, 0});
    root.destroy();
    frames(1);
    EXPECT_THAT(engine().takeMoved(), UnorderedElementsAre(&other));
}

// A grandchild's kept world pose is read before each change and must follow it: its
// own, its parent's, its grandparent's, and a move to another parent.
TEST_F(MovedObjectsTest, AKeptWorldPoseFollowsEveryChangeAboveIt) {
    Object& top = engine().create("top");
    Object& middle = top.createChild("middle");
    Object& leaf = middle.createChild("leaf");
    Object& other = engine().create("other");
    other.transform().setLocalPosition({0, 0, 100});
    middle.transform().setLocalPosition({0, 0, 1});
    leaf.transform().setLocalPosition({1, 0, 0});
    auto expectLeafAt = [&](Vec3 want, const char* after) {
        EXPECT_LT(distance(leaf.transform().position(), want), 1e-4f) << after;
    };
    expectLeafAt({1, 0, 1}, "building");
    top.transform().setLocalPosition({10, 0, 0});
    expectLeafAt({11, 0, 1}, "the grandparent moved");
    top.transform().setLocalRotation(Quat::yawDegrees(90));
    expectLeafAt({11, 0, -1}, "the grandparent turned");
    EXPECT_NEAR(leaf.transform().rotation().yaw(), 90 * kDegToRad, 1e-4f);
    top.transform().setLocalScale({2, 2, 2});
    expectLeafAt({12, 0, -2}, "the grandparent grew");
    middle.transform().setLocalPosition({0, 0, 0});
    expectLeafAt({10, 0, -2}, "the parent moved");
    leaf.transform().setPosition({0, 0, 0});
    expectLeafAt({0, 0, 0}, "set in world space");
    leaf.setParent(&other);
    expectLeafAt({0, 0, 95}, "moved to another parent, keeping its local pose");
}

}  // namespace
