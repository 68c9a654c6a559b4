// The car at parking speeds: top speed, brakes, standing still, reverse, turning and
// walls, on the real Bullet world.
#include "tests/vehicle/CarFixture.h"

namespace vehicle_test {
namespace {

using CarFeelTest = CarFixture;

TEST_F(CarFeelTest, ReachesAndHoldsItsMaximumSpeedWithoutPassingIt) {
    struct Case { float maxSpeed, torque, torqueRpm; int preset; double within; } cases[] = {
        {50, 300, 4000, 0, 20}, {80, 300, 4000, 0, 40}, {30, 400, 800, 3, 15}};
    for (auto c : cases) {
        fresh();
        lot();
        CarController& cc = car();
        cc.maxSpeed = c.maxSpeed;
        cc.maxEngineTorque = c.torque;
        cc.maxEngineTorqueAtRPM = c.torqueRpm;
        VehicleSettings::current().overrideBehavior = true;
        VehicleSettings::current().behaviorIndex = c.preset;
        advance(0.5);
        float fastest = 0;
        double reachedAt = -1, t = 0;
        drive(cc, c.within + 5, 1, 0, 0, [&] {
            t += kFrame;
            fastest = std::max(fastest, cc.currentSpeed());
            if (reachedAt < 0 && cc.currentSpeed() > c.maxSpeed - 3) reachedAt = t;
            if (reachedAt >= 0 && t > reachedAt + 1) {
                EXPECT_GT(cc.currentSpeed(), c.maxSpeed - 3) << "max " << c.maxSpeed << " t " << t;
            }
        });
        EXPECT_GE(reachedAt, 0) << "max " << c.maxSpeed;
        EXPECT_LE(reachedAt, c.within) << "max " << c.maxSpeed;
        EXPECT_LE(fastest, c.maxSpeed + 0.01f) << "max " << c.maxSpeed;
        EXPECT_EQ(cc.currentGear(), 5) << "max " << c.maxSpeed;
    }
}

TEST_F(CarFeelTest, BrakesFrom50KmhToRestWithinAbout12Metres) {
    lot();
    CarController& cc = car();
    advance(0.5);
    cc.setCurrentSpeed(50);
    Vec3 start = where(cc);
    drive(cc, 4, 0, 0, 1);
    EXPECT_LT(cc.currentSpeed(), 0.1f);
    EXPECT_LT(distance(where(cc), start), 12.0f);
    EXPECT_GT(distance(where(cc), start), 6.0f);  // a brake, not a wall
}

// The car's own parts act whatever the handling preset: its lock caps the wheels, its
// brake torque sets the stopping distance.
TEST_F(CarFeelTest, TheCarsOwnLockAndBrakeTorqueActUnderEveryHandlingPreset) {
    for (int preset = 0; preset < DrivingBehavior::kPresetCount; ++preset) {
        CarController& cc = carWith(preset);
        cc.steerLock = 26;
        drive(cc, 1, 0, 1);
        const float lock = std::min(26.0f, DrivingBehavior::preset(preset).maxSteerAngle);
        EXPECT_NEAR(cc.steerAngle(), lock, 0.5f) << "preset " << preset;
    }
    struct Case { float torque; float from, to; } cases[] = {{500, 12, 20}, {1200, 5, 10}};
    for (auto c : cases) {
        CarController& cc = carWith(0);
        cc.brakeTorque = c.torque;
        cc.setCurrentSpeed(50);
        const Vec3 start = where(cc);
        drive(cc, 5, 0, 0, 1);
        EXPECT_LT(cc.currentSpeed(), 0.1f) << c.torque;
        EXPECT_GT(distance(where(cc), start), c.from) << c.torque << " N m";
        EXPECT_LT(distance(where(cc), start), c.to) << c.torque << " N m";
    }
}

TEST_F(CarFeelTest, StaysPutForAMinuteOnFlatGroundAndOnASlopeWithTheBrakeHeld) {
    struct Case { const char* ground; float slopeDegrees; float brake; } cases[] = {
        {"flat", 0, 0}, {"5 degree slope", 5, 1}};
    for (auto c : cases) {
        fresh();
        Quat tilt = Quat::axisAngle(Vec3::right(), -c.slopeDegrees * kDegToRad);
        lot(tilt);
        CarController& cc = car(tilt.rotate({0, 0.75f, 0}), tilt);
        cc.setBrakeInput(c.brake);
        advance(1.5);  // settle on the springs
        Vec3 rest = where(cc);
        float fastest = 0;
        drive(cc, 60, 0, 0, c.brake, [&] { fastest = std::max(fastest, cc.currentSpeed()); });
        EXPECT_LT(distance(where(cc), rest), 0.01f) << c.ground;
        EXPECT_LT(fastest, 0.05f) << c.ground;
    }
}

TEST_F(CarFeelTest, ReversesFromStandstill) {
    struct Case { const char* how; bool lever; bool brakeReverses; float throttle, brake; } cases[] = {
        {"gear lever and throttle", true, false, 1, 0}, {"holding the brake", false, true, 0, 1}};
    for (auto c : cases) {
        fresh();
        lot();
        CarController& cc = car();
        cc.brakeReverses = c.brakeReverses;
        cc.setReverse(c.lever);
        advance(0.5);
        drive(cc, 3, c.throttle, 0, c.brake);
        EXPECT_TRUE(cc.reversing()) << c.how;
        EXPECT_LT(cc.forwardSpeed(), -5) << c.how;
        EXPECT_LT(where(cc).z, -2) << c.how;
    }
}

TEST_F(CarFeelTest, TurnsAFullCircleInsideTwelveMetresWallToWall) {
    lot();
    CarController& cc = car();
    advance(0.5);
    float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
    float turned = 0, lastYaw = cc.transform().rotation().yaw();
    drive(cc, 20, 0, 1, 0, [&] {
        cc.setThrottleInput(cc.currentSpeed() < 10 ? 0.5f : 0);  // parking pace
        float yaw = cc.transform().rotation().yaw();
        float d = yaw - lastYaw;
        if (d > kPi) d -= 2 * kPi;
        if (d < -kPi) d += 2 * kPi;
        lastYaw = yaw;
        if (turned < 2 * kPi) {
            turned += d;
            for (float sx : {-0.5f, 0.5f}) {
                for (float sz : {-0.5f, 0.5f}) {
                    Vec3 corner = cc.transform().transformPoint({sx * kCarSize.x, 0, sz * kCarSize.z});
                    lo[0] = std::min(lo[0], corner.x), hi[0] = std::max(hi[0], corner.x);
                    lo[1] = std::min(lo[1], corner.z), hi[1] = std::max(hi[1], corner.z);
                }
            }
        }
    });
    EXPECT_GE(turned, 2 * kPi);  // steering right turns clockwise seen from above
    EXPECT_LT(hi[0] - lo[0], 12.0f);
    EXPECT_LT(hi[1] - lo[1], 12.0f);
}

TEST_F(CarFeelTest, HitsAWallAtMaximumSpeedWithoutPassingThrough) {
    lot();
    Object& wall = engine().create("Wall");
    wall.transform().setPosition({0, 1, 60});
    wall.addComponent<BoxCollider>(Vec3{20, 2, 0.2f});
    CarController& cc = car();
    cc.maxSpeed = 80;
    advance(0.5);
    cc.setCurrentSpeed(80);
    drive(cc, 4, 1);
    EXPECT_LT(where(cc).z + kCarSize.z / 2, 60.0f);
    EXPECT_GT(where(cc).z, 50.0f);  // it got there
}

// A kerb 0.3 m deep across the lot at z = 60, met at the car's top speed. Below the
// body's underside (about 0.26 m up) the wheels climb it; taller, the body stops at it.
// No wheel centre ever runs through it and the body never gets through its face.
TEST_F(CarFeelTest, MeetsAKerbAtMaximumSpeedWithoutPassingThroughIt) {
    constexpr float kNear = 59.85f, kFar = 60.15f;
    constexpr float kSlop = 0.04f;  // Bullet's contact margin and resting penetration
    struct Case { float height, maxSpeed; bool climbs; } cases[] = {
        {0.15f, 50, true}, {0.15f, 80, true}, {0.4f, 80, false}};
    for (auto c : cases) {
        fresh();
        lot();
        Object& kerb = engine().create("Kerb");
        kerb.transform().setPosition({0, c.height / 2, (kNear + kFar) / 2});
        kerb.addComponent<BoxCollider>(Vec3{20, c.height, kFar - kNear});
        CarController& cc = car();
        cc.maxSpeed = c.maxSpeed;
        advance(0.5);
        const float restWheel = cc.wheels()[0].position.y;
        cc.setCurrentSpeed(c.maxSpeed);
        float reach = -1e9f;  // furthest an underside corner lower than the kerb's top got
        float lowestWheelOver = 1e9f;
        bool over[4] = {};
        cc.setThrottleInput(1);
        for (int step = 0; step < 720; ++step) {  // sampled every physics step
            frames(1, engine().clock().fixedDeltaTime);
            for (std::size_t i = 0; i < 4; ++i) {
                Vec3 w = cc.wheels()[i].position;
                if (w.z < kNear || w.z > kFar) continue;
                lowestWheelOver = std::min(lowestWheelOver, w.y);
                over[i] = true;
            }
            for (float sx : {-0.5f, 0.5f}) {
                for (float sz : {-0.5f, 0.5f}) {
                    Vec3 p = cc.transform().transformPoint(
                        {sx * kCarSize.x, -kCarSize.y / 2, sz * kCarSize.z});
                    if (p.y < c.height) reach = std::max(reach, p.z);
                }
            }
        }
        const int wheelsOver = static_cast<int>(std::count(over, over + 4, true));
        const std::string label = std::to_string(c.height) + " m at " + std::to_string(c.maxSpeed);
        // At most one step's travel into the face before the contact pushes it back out.
        EXPECT_LT(reach, kNear + c.maxSpeed / 3.6f * engine().clock().fixedDeltaTime) << label;
        EXPECT_GT(cc.transform().up().y, 0.95f) << label;  // on its wheels
        if (c.climbs) {
            EXPECT_GT(where(cc).z - kCarSize.z / 2, kFar) << label;
            EXPECT_EQ(wheelsOver, 4) << label;
            // Every wheel rode up onto the kerb's top, none ran through its face.
            EXPECT_GT(lowestWheelOver, restWheel + c.height - 0.02f) << label;
            EXPECT_GT(cc.currentSpeed(), c.maxSpeed - 10) << label;
        } else {
            EXPECT_LT(where(cc).z + kCarSize.z / 2, kNear + kSlop) << label;
            EXPECT_EQ(wheelsOver, 0) << label;
            EXPECT_LT(cc.currentSpeed(), 1) << label;
        }
    }
}

}  // namespace
}  // namespace vehicle_test
