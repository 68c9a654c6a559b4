// The engine's list of moved objects, which a view reads once a frame instead of every
// pose: kept only while tracked, each object once, destroyed ones dropped.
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

}  // namespace
