// The controller's contract with game code: gear table rebuild, enable/disable,
// speed setting, behaviour override, the active-vehicle registry and wheel poses.
#include "engine/vehicle/VehicleRegistry.h"
#include "tests/vehicle/CarFixture.h"

namespace vehicle_test {
namespace {

using ControllerTest = CarFixture;

TEST_F(ControllerTest, ClearedGearTableIsRebuiltForTheNewMaximumSpeedAtTheNextStep) {
    lot();
    CarController& cc = car();
    advance(0.1);
    cc.gears.clear();
    cc.maxSpeed = 80;
    EXPECT_TRUE(cc.gears.empty());
    engine().frame(engine().clock().fixedDeltaTime);  // one physics step
    ASSERT_EQ(cc.gears.size(), 6u);
    EXPECT_FLOAT_EQ(cc.gears.back().maxSpeed, 80);
    EXPECT_LT(cc.gears[0].maxSpeed, cc.gears[1].maxSpeed);
    cc.gears[0].maxRatio = 10;  // a retune of the rebuilt table holds
    advance(0.5);
    EXPECT_FLOAT_EQ(cc.gears[0].maxRatio, 10);
}

TEST_F(ControllerTest, DisabledControllerTakesNoInputAndHoldsItsBrakes) {
    lot();
    CarController& cc = car();
    advance(0.5);
    cc.setEnabled(false);
    Vec3 rest = where(cc);
    drive(cc, 2, 1, 1);
    EXPECT_LT(distance(where(cc), rest), 0.01f);
    EXPECT_NEAR(where(cc).y, rest.y, 0.01f);  // still on its wheels

    cc.setEnabled(true);
    drive(cc, 2, 1);
    EXPECT_GT(where(cc).z, rest.z + 1);
}

// Coasting on rolling resistance alone would take about 180 m from 30 km/h.
TEST_F(ControllerTest, ControllerDisabledAt30KmhBrakesTheCarToRestInAStraightLine) {
    for (int preset = 0; preset < DrivingBehavior::kPresetCount; ++preset) {
        CarController& cc = carWith(preset);
        cc.setCurrentSpeed(30);
        cc.setEnabled(false);
        const Vec3 start = where(cc);
        const float yaw = cc.transform().rotation().yaw();
        double t = 0, stoppedAt = -1;
        drive(cc, 3, 1, 1, 0, [&] {  // the inputs are ignored
            t += kFrame;
            if (stoppedAt < 0 && cc.currentSpeed() < 0.1f) stoppedAt = t;
        });
        EXPECT_GE(stoppedAt, 0) << "preset " << preset;
        EXPECT_LT(stoppedAt, 1.5) << "preset " << preset;
        EXPECT_LT(distance(where(cc), start), 6.0f) << "preset " << preset;
        EXPECT_NEAR(where(cc).x, start.x, 0.05f) << "preset " << preset;
        EXPECT_NEAR(cc.transform().rotation().yaw(), yaw, 0.5f * kDegToRad) << "preset " << preset;
        const Vec3 rest = where(cc);
        advance(2);
        EXPECT_LT(distance(where(cc), rest), 0.01f) << "preset " << preset;  // and holds there
    }
}

// The respawn: the controller off, the car moved to its spawn point (keeping its
// speed), drag 100 for half a second, then the controller on again with drag 0.01.
TEST_F(ControllerTest, Drag100HoldsTheRespawnedCarAndDragOneHundredthLetsItRoll) {
    lot();
    CarController& cc = car();
    auto& rb = *cc.object().getComponent<RigidBody>();
    advance(0.5);
    const float restY = where(cc).y;
    cc.setCurrentSpeed(30);
    advance(0.5);
    cc.setEnabled(false);
    cc.transform().setPosition({5, restY, 10});
    rb.setDrag(100);
    const Vec3 spawn = where(cc);
    drive(cc, 0.5, 1);
    EXPECT_LT(distance(where(cc), spawn), 0.15f);
    EXPECT_NEAR(where(cc).y, restY, 0.03f);  // on its wheels
    EXPECT_LT(cc.currentSpeed(), 0.1f);

    cc.setEnabled(true);
    rb.setDrag(0.01f);
    cc.setCurrentSpeed(0);
    drive(cc, 2, 1);
    const float driven = cc.currentSpeed();
    EXPECT_GT(driven, 15);
    const Vec3 released = where(cc);
    drive(cc, 1, 0);  // coasts: drag 0.01 and rolling resistance take under 1 km/h a second
    EXPECT_GT(cc.currentSpeed(), driven - 1.5f);
    EXPECT_GT(where(cc).z - released.z, (driven - 1.5f) / 3.6f);
}

TEST_F(ControllerTest, SettingTheSpeedDrivesAlongTheHeadingAndZeroStops) {
    lot();
    CarController& cc = car({0, 0.75f, 0}, Quat::yawDegrees(90));
    advance(0.5);
    cc.setCurrentSpeed(30);
    EXPECT_NEAR(cc.currentSpeed(), 30, 0.5f);
    advance(0.2);
    EXPECT_GT(where(cc).x, 1.0f);  // yaw 90 faces +X
    cc.setCurrentSpeed(0);
    frames(1);
    EXPECT_LT(cc.currentSpeed(), 0.5f);
}

TEST_F(ControllerTest, GlobalOverrideReplacesTheCarsOwnBehaviour) {
    lot();
    CarController& cc = car();
    cc.behavior.maxSteerAngle = 20;
    EXPECT_FLOAT_EQ(cc.activeBehavior().maxSteerAngle, 20);
    auto& settings = VehicleSettings::current();
    settings.overrideBehavior = true;
    for (int preset = 0; preset < DrivingBehavior::kPresetCount; ++preset) {
        settings.behaviorIndex = preset;
        EXPECT_FLOAT_EQ(cc.activeBehavior().maxSteerAngle,
                        DrivingBehavior::preset(preset).maxSteerAngle);
    }
    EXPECT_EQ(settings.mobileController, MobileController::TouchButtons);
    settings.setMobileController(7);
    EXPECT_EQ(settings.mobileController, MobileController::TouchButtons);
    settings.setMobileController(2);
    EXPECT_EQ(settings.mobileController, MobileController::SteeringWheel);
}

TEST_F(ControllerTest, RegistryFollowsTheEnabledPlayerCar) {
    lot();
    EXPECT_EQ(VehicleRegistry::activePlayerVehicle(), nullptr);
    CarController& first = car({0, 0.75f, 0});
    EXPECT_EQ(VehicleRegistry::activePlayerVehicle(), &first);
    CarController& second = car({5, 0.75f, 0});
    EXPECT_EQ(VehicleRegistry::activePlayerVehicle(), &second);
    second.object().setActive(false);
    EXPECT_EQ(VehicleRegistry::activePlayerVehicle(), nullptr);
    first.object().setActive(false);
    first.object().setActive(true);
    EXPECT_EQ(VehicleRegistry::activePlayerVehicle(), &first);
    first.object().destroy();
    frames(1);
    EXPECT_EQ(VehicleRegistry::activePlayerVehicle(), nullptr);
}

TEST_F(ControllerTest, WheelsSteerAndSpinAndPoseTheirObjects) {
    lot();
    CarController& cc = car();
    Object& wheel = cc.object().createChild("WheelFL");
    cc.setWheelObject(0, &wheel);
    advance(0.3);
    drive(cc, 1, 1, 1);
    const WheelState& fl = cc.wheels()[0];
    EXPECT_GT(fl.steerAngle, 20);
    EXPECT_GT(cc.wheels()[1].steerAngle, fl.steerAngle);  // inner wheel turns tighter
    EXPECT_GT(std::abs(fl.spinAngle), 1.0f);
    EXPECT_TRUE(fl.grounded);
    EXPECT_LT(distance(wheel.transform().position(), fl.position), 1e-3f);
    Vec3 local = cc.transform().inverseTransformPoint(fl.position);
    EXPECT_LT(local.x, 0);  // front left
    EXPECT_GT(local.z, 0);
}

TEST_F(ControllerTest, KinematicCarIsFrozenAndDrivesAgainWhenReleased) {
    lot();
    CarController& cc = car();
    advance(0.5);
    cc.setCurrentSpeed(20);
    auto* rb = cc.object().getComponent<RigidBody>();
    rb->setKinematic(true);
    Vec3 frozen = where(cc);
    drive(cc, 1, 1);
    EXPECT_EQ(where(cc), frozen);
    rb->setKinematic(false);
    drive(cc, 1, 1);
    EXPECT_GT(where(cc).z, frozen.z + 0.5f);
}

// A body switched off under a live controller takes its Bullet body out of the world;
// the controller must neither read nor step the freed chassis, and drives again once
// the body is back. (Run under the sanitizer build to see a stale read.)
TEST_F(ControllerTest, ABodySwitchedOffUnderTheControllerIsNeitherReadNorStepped) {
    lot();
    CarController& cc = car();
    advance(0.5);
    cc.setCurrentSpeed(20);
    auto* rb = cc.object().getComponent<RigidBody>();
    rb->setEnabled(false);
    drive(cc, 0.5, 1);
    EXPECT_LT(cc.currentSpeed(), 100);
    cc.setCurrentSpeed(0);
    rb->setEnabled(true);
    Vec3 back = where(cc);
    drive(cc, 1, 1);
    EXPECT_GT(where(cc).z, back.z + 0.5f);
}

}  // namespace
}  // namespace vehicle_test
