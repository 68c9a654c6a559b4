// Rigid bodies: fixed stepping, kinematic freeze, drag, colliders and the world's life.
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using BodiesTest = PhysicsFixture;

// Builds small worlds with the fixture's helpers, lets engine time pass in fixed steps and
// compares where bodies end up with values worked out from their size, speed and time. Changes
// such as freezing, drag or a disabled collider are made between two calls of advance(), and their
// effect is mostly read after the second. The tolerances leave room for contact settling and float
// rounding. The last test compares two kinds of ray query over one scene instead of watching
// motion.
TEST_F(BodiesTest, StepsAt120HzAndCountsTimeDroppedByTheCatchUpCap) {
    world();
    advance(1.0);
    EXPECT_EQ(world().stepCount(), 120);
    EXPECT_DOUBLE_EQ(engine().clock().droppedFixedTime, 0);

    engine().frame(0.3f);  // a stalled frame: 36 steps owed, 8 allowed
    EXPECT_EQ(world().stepCount(), 120 + engine().clock().maxStepsPerFrame);
    // The 8 steps use 8/120 = 0.067 s of the 0.3 s, so about 0.233 s has to be counted as dropped.
    EXPECT_NEAR(engine().clock().droppedFixedTime, 0.3 - 8.0 / 120, 1e-4);
}

TEST_F(BodiesTest, FallingBodyLandsAndRestsOnTheGround) {
    ground();
    Object& crate = box("Crate", {0, 3, 0}, Vec3::one(), 10);
    advance(2.0);
    // The ground's top is at y = 0 and the crate is 1 m high, so its centre rests at 0.5.
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
    EXPECT_LT(body(crate).velocity().length(), 0.01f);
}

TEST_F(BodiesTest, KinematicFreezesAtOnceAndReleasingLetsItFallAgain) {
    Object& crate = box("Crate", {0, 10, 0}, Vec3::one(), 10);
    advance(0.5);
    Vec3 frozenAt = crate.transform().position();
    body(crate).setKinematic(true);
    EXPECT_EQ(body(crate).velocity(), Vec3{});
    advance(1.0);
    EXPECT_EQ(crate.transform().position(), frozenAt);

    body(crate).setKinematic(false);
    advance(0.5);
    // At earth gravity a fall from rest covers about 1.2 m in half a second, so 1 m shows a real
    // fall and not a small drift.
    EXPECT_LT(crate.transform().position().y, frozenAt.y - 1.0f);
}

TEST_F(BodiesTest, DragScalesVelocityEachStep) {
    struct Case { float drag; float minMoved, maxMoved; } cases[] = {
        {100, 0.0f, 0.1f},   // held on the spot
        {0.01f, 2.45f, 2.5f},  // barely slowed: 5 m/s for 0.5 s
    };
    // Cars from earlier rows stay in the world; z grows by 5 per row, giving lanes at 5 and 10
    // where they can't touch.
    float z = 0;
    for (auto c : cases) {
        Object& o = slider("Car" + std::to_string(c.drag), {0, 5, z += 5}, 5);
        body(o).setDrag(c.drag);
        advance(0.5);
        float moved = o.transform().position().x;
        EXPECT_GE(moved, c.minMoved) << "drag " << c.drag;
        EXPECT_LE(moved, c.maxMoved) << "drag " << c.drag;
    }
}

TEST_F(BodiesTest, EveryShapeHoldsABodyUp) {
    struct Case { const char* name; float restY; std::function<void(Object&)> add; } cases[] = {
        {"sphere", 0.5f, [](Object& o) { o.addComponent<SphereCollider>(0.5f); }},
        {"capsule", 1.0f, [](Object& o) { o.addComponent<CapsuleCollider>(0.5f, 2.0f); }},
        {"box", 0.5f, [](Object& o) { o.addComponent<BoxCollider>(Vec3::one()); }},
    };
    Object& lot = engine().create("Lot");  // a static mesh: two triangles, 40 m square
    // Both triangles are wound so that their right-hand normals point up: for 0, 2, 1 the edges
    // (40, 0, 40) and (40, 0, 0) cross to +Y.
    lot.addComponent<MeshCollider>(
        std::vector<Vec3>{{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}},
        std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2});
    float x = -10;
    for (auto& c : cases) {
        Object& o = engine().create(c.name);
        // The shapes drop at x = -5, 0 and 5, clear of one another, since the earlier ones are
        // still standing there.
        o.transform().setPosition({x += 5, 2, 0});
        c.add(o);
        // The strong angular drag damps tipping: a capsule that fell over would rest at its
        // radius, 0.5, and not at half its height, 1.0.
        o.addComponent<RigidBody>(1.0f).setAngularDrag(5);
        advance(2.0);
        EXPECT_NEAR(o.transform().position().y, c.restY, 0.05f) << c.name;
    }
}

TEST_F(BodiesTest, DisabledColliderIsOutOfTheWorld) {
    Object& floor = ground();
    floor.getComponent<BoxCollider>()->setEnabled(false);
    Object& crate = box("Crate", {0, 1, 0}, Vec3::one(), 10);
    advance(1.0);
    EXPECT_LT(crate.transform().position().y, -1.0f);

    floor.getComponent<BoxCollider>()->setEnabled(true);
    crate.transform().setPosition({0, 1, 0});
    // After a second of free fall the crate is moving fast; without clearing that, it would hit
    // the floor at speed instead of dropping gently from y = 1.
    body(crate).setVelocity({});
    advance(1.0);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
}

TEST_F(BodiesTest, MovingTheObjectTeleportsTheBody) {
    ground();
    Object& crate = box("Crate", {0, 0.5f, 0}, Vec3::one(), 10);
    advance(0.5);
    crate.transform().setPosition({30, 0.5f, 4});
    advance(0.5);
    // The ground reaches 100 m from the origin along X and Z, so (30, 4) is still on it and the
    // crate can rest at the same height.
    EXPECT_NEAR(distance(crate.transform().position(), {30, 0.5f, 4}), 0, 0.02f);
}

TEST_F(BodiesTest, SceneChangeStartsAFreshWorldAndKeepsSurvivors) {
    engine().scenes().registerScene("Empty", {[](Engine&) {}, {}});
    ground();
    Object& keeper = slider("Keeper", {0, 5, 0}, 2);
    keeper.dontDestroyOnLoad();
    engine().scenes().loadNow("Empty");
    EXPECT_EQ(engine().findObject("Ground"), nullptr);
    float before = keeper.transform().position().x;
    // 2 m/s for 0.5 s is 1 m, so the survivor must have kept its velocity as well as its place.
    advance(0.5);
    EXPECT_NEAR(keeper.transform().position().x - before, 1.0f, 0.02f);
}

// Rays cast within an area gathered once meet what a ray against the whole world meets:
// boxes turned any way, a sphere, the ground; never the trigger or the ignored body.
TEST_F(BodiesTest, RaysWithinAnAreaHitWhatRaysAgainstTheWholeWorldHit) {
    ground();
    for (int i = 0; i < 6; ++i) {
        // The boxes stand in two rows of three: i = 4 gives x = 1 * 3 - 3 = 0 and z = 1 * 4 - 2 =
        // 2.
        Object& o = box("Box" + std::to_string(i), {float(i % 3) * 3 - 3, 0.6f, float(i / 3) * 4 - 2},
                        {1.2f, 1.2f, 0.6f + 0.3f * float(i)});
        o.transform().setRotation(Quat::euler(0.2f * float(i), 0.7f * float(i), 0));
    }
    engine().create("Ball").addComponent<SphereCollider>(0.8f).object().transform().setPosition({0, 1, 0});
    box("Zone", {1, 1, 1}, {3, 2, 3}, 0, true);
    Object& self = box("Self", {-1, 1, -1}, Vec3::one(), 1);
    body(self).setKinematic(true);
    Object& far = box("Far", {40, 1, 0}, {2, 2, 2});
    steps(1);

    // The ignored body is named while gathering, which is why the ray calls on the area below
    // don't take it again.
    const RayArea area = world().rayArea({0, 1, 0}, 6, &body(self));
    unsigned seed = 7;
    auto next = [&] {
        // Unsigned overflow wraps by definition, and the fixed seed gives the same rays on every
        // run, so a failing index can be replayed.
        seed = seed * 1103515245u + 12345u;
        return float((seed >> 8) % 10000) / 10000.0f * 10 - 5;  // -5..5, inside the area
    };
    int hits = 0;
    for (int i = 0; i < 300; ++i) {
        // Braces evaluate their parts left to right, which fixes the order of the draws. Starts
        // lie between y = 0 and 3 and ends between -1.5 and 1.5, so many rays run into the ground.
        const Vec3 from{next(), next() * 0.3f + 1.5f, next()}, to{next(), next() * 0.3f, next()};
        const auto whole = world().raycast(from, to, &body(self));
        const auto within = world().raycast(area, from, to);
        // Stops the test on a mismatch, because the lines below dereference both results after
        // testing only one.
        ASSERT_EQ(whole.has_value(), within.has_value()) << i;
        if (!whole) continue;
        ++hits;
        EXPECT_EQ(whole->object, within->object) << i;
        EXPECT_NEAR(whole->distance, within->distance, 1e-5f) << i;
        EXPECT_NE(whole->object->name, "Zone");
        EXPECT_NE(whole->object, &self);
    }
    // Without this, a world in which no ray hits would pass, as the loop compares nothing on a
    // shared miss.
    EXPECT_GT(hits, 100);
    // A ray leaving the area misses what stands only outside it.
    EXPECT_TRUE(world().raycast({30, 1, 0}, {50, 1, 0}));
    EXPECT_FALSE(world().raycast(area, {30, 1, 0}, {50, 1, 0}));
    EXPECT_EQ(world().raycast({30, 1, 0}, {50, 1, 0})->object, &far);
}

}  // namespace
}  // namespace physics_test
