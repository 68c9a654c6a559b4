// Trigger and collision events: when they come, what they report, and safety when a
// callback switches objects off.
#include "tests/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

class EventsTest : public PhysicsFixture {
protected:
    // A 2 m zone at x = 5 and a car sliding through it at 5 m/s from x = 0.
    void SetUp() override {
        PhysicsFixture::SetUp();
        zone = &box("Zone", {5, 5, 0}, {2, 2, 2}, 0, true);
        zoneLog = &zone->addComponent<EventLog>();
        car = &slider("Car", {0, 5, 0}, 5);
        car->tag = "Player";
        carLog = &car->addComponent<EventLog>();
    }
    Object* zone = nullptr;
    Object* car = nullptr;
    EventLog* zoneLog = nullptr;
    EventLog* carLog = nullptr;
};

TEST_F(EventsTest, TriggerEntersOnceStaysEveryStepInsideAndExitsOnLeaving) {
    advance(2.5);
    for (EventLog* log : {zoneLog, carLog}) {
        EXPECT_EQ(log->count("enter"), 1);
        EXPECT_EQ(log->count("exit"), 1);
        long inside = log->stepOf("exit") - log->stepOf("enter");
        EXPECT_EQ(log->count("stay"), inside);
        // Half widths 1 + 0.5 on each side: 3 m at 5 m/s is 0.6 s, 72 steps.
        EXPECT_NEAR(static_cast<double>(inside), 72, 2);
    }
    EXPECT_EQ(zoneLog->entries.front().other, "Car");
    EXPECT_EQ(carLog->entries.front().other, "Zone");
}

// Moves its object along +X at `speed` every physics step, as game code moves a zone.
class Mover : public Component {
public:
    float speed = 0;
    void fixedUpdate() override {
        Vec3 p = transform().position();
        transform().setPosition({p.x + speed * object().engine().clock().fixedDeltaTime, p.y, p.z});
    }
};

TEST_F(EventsTest, MovingZonesReportAParkedCarLikeStandingOnes) {
    // The zone sweeps back over the car, which has stood long enough for Bullet to put
    // it to sleep.
    struct Case { const char* zone; bool kinematicBody; } cases[] = {
        {"zone on a kinematic body", true}, {"zone collider moved on its own", false}};
    for (auto c : cases) {
        TearDown();
        PhysicsFixture::SetUp();
        Object& moving = box("Zone", {25, 5, 0}, {2, 2, 2}, 0, true);
        if (c.kinematicBody) moving.addComponent<RigidBody>(1.0f).setKinematic(true);
        moving.addComponent<Mover>().speed = -5;
        auto& movingLog = moving.addComponent<EventLog>();
        Object& parked = slider("Car", {0, 5, 0}, 0);
        auto& parkedLog = parked.addComponent<EventLog>();
        advance(6.0);  // 23.5 m to the car's side: it has stood still for over 4 s by then
        for (EventLog* log : {&movingLog, &parkedLog}) {
            ASSERT_EQ(log->count("enter"), 1) << c.zone;
            EXPECT_EQ(log->count("exit"), 1) << c.zone;
            long inside = log->stepOf("exit") - log->stepOf("enter");
            EXPECT_EQ(log->count("stay"), inside) << c.zone;
            EXPECT_NEAR(static_cast<double>(inside), 72, 2) << c.zone;  // as a standing zone
        }
        EXPECT_EQ(parkedLog.entries.front().other, "Zone") << c.zone;
        EXPECT_EQ(movingLog.entries.front().other, "Car") << c.zone;
        EXPECT_LT(distance(parked.transform().position(), {0, 5, 0}), 1e-4f) << c.zone;  // not pushed
    }
}

TEST_F(EventsTest, DeactivatingAnObjectInsideSendsTheExitItOwes) {
    advance(0.9);  // the car is inside
    ASSERT_EQ(carLog->count("enter"), 1);
    zone->setActive(false);
    frames(1);
    EXPECT_EQ(carLog->count("exit"), 1);
    int staysWhenGone = carLog->count("stay");
    advance(1.0);
    EXPECT_EQ(carLog->count("stay"), staysWhenGone);
    EXPECT_EQ(zoneLog->count("exit"), 0);  // an inactive object hears nothing
}

TEST_F(EventsTest, ZoneSwitchedOffInItsOwnEnterCallbackFiresOnce) {
    zoneLog->onEvent = [&](const std::string& kind, Object&) {
        if (kind == "enter") zone->setActive(false);
    };
    advance(2.5);
    EXPECT_EQ(zoneLog->count("enter"), 1);
    EXPECT_EQ(zoneLog->count("stay"), 0);
    EXPECT_EQ(carLog->count("enter"), 1);
    EXPECT_EQ(carLog->count("exit"), 1);
    EXPECT_EQ(carLog->count("stay"), 0);
}

TEST_F(EventsTest, ZoneDestroyedInItsOwnEnterCallbackSendsTheExit) {
    zoneLog->onEvent = [&](const std::string& kind, Object&) {
        if (kind == "enter") zone->destroy();
    };
    advance(1.0);
    EXPECT_EQ(engine().findObject("Zone"), nullptr);
    EXPECT_EQ(carLog->count("enter"), 1);
    EXPECT_EQ(carLog->count("exit"), 1);
    EXPECT_EQ(carLog->count("stay"), 0);
    advance(1.0);
    EXPECT_EQ(carLog->count("enter"), 1);
}

TEST_F(EventsTest, CarDisabledColliderLeavesTheZone) {
    advance(0.9);
    car->getComponent<BoxCollider>()->setEnabled(false);
    frames(1);
    EXPECT_EQ(zoneLog->count("exit"), 1);
}

TEST_F(EventsTest, CollisionReportsTheOthersTagAndName) {
    Object& lot = ground();
    lot.name = "Lot";
    lot.tag = "Ground";
    auto& lotLog = lot.addComponent<EventLog>();
    Object& crate = box("Crate", {0, 1.0f, 0}, Vec3::one(), 10);
    crate.tag = "Obstacle";
    auto& crateLog = crate.addComponent<EventLog>();
    advance(1.0);
    ASSERT_EQ(crateLog.count("hit"), 1);
    EXPECT_EQ(crateLog.lastCollision.otherTag(), "Ground");
    EXPECT_EQ(crateLog.lastCollision.otherName(), "Lot");
    EXPECT_GT(crateLog.lastCollision.normal.y, 0.9f);  // pushes the crate up
    ASSERT_EQ(lotLog.count("hit"), 1);
    EXPECT_EQ(lotLog.lastCollision.otherTag(), "Obstacle");
    EXPECT_EQ(lotLog.lastCollision.otherName(), "Crate");

    crate.transform().setPosition({0, 5, 0});  // lifted clear
    frames(2);
    EXPECT_EQ(crateLog.count("unhit"), 1);
    EXPECT_EQ(lotLog.count("unhit"), 1);
}

TEST_F(EventsTest, ChildCollidersReportAsTheirBodysObject) {
    Object& wall = box("Wall", {3, 5, 0}, {1, 4, 4});
    auto& wallLog = wall.addComponent<EventLog>();
    Object& bumper = car->createChild("Bumper");
    bumper.addComponent<BoxCollider>(Vec3{0.2f, 0.5f, 1});
    bumper.transform().setLocalPosition({0.6f, 0, 0});
    advance(1.0);
    ASSERT_GE(wallLog.count("hit"), 1);
    EXPECT_EQ(wallLog.entries.front().other, "Car");
    EXPECT_LT(car->transform().position().x, 2.0f);  // stopped by the wall
}

}  // namespace
}  // namespace physics_test
