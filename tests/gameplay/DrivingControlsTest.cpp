// The virtual axes reaching the car and the pedals, and the forced steering-wheel layout.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/DrivingButtons.h"
#include "engine/vehicle/VehicleRegistry.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/gameplay/CarControlsChange.h"
#include "game/gameplay/InputManagerPortrait.h"
#include "game/state/Keys.h"
#include "tests/support/EngineFixture.h"

namespace gameplay_testing {
namespace {

using namespace engine;

// The fixture builds a small scene around the component that carries the virtual axes to the
// pedals and the steering. A test calls scene first, since buttons is null until then, and
// controller stays null when no car is asked for. It then either sets both axes through axes,
// which also runs the one frame needed for the values to arrive, or presses the on-screen buttons
// and runs frames itself.
class DrivingControlsTest : public testing_support::EngineFixture {
protected:
    // The pedals and the input component, with or without a registered player car.
    void scene(bool withCar) {
        if (withCar) {
            Object& car = engine().create("PlayerCar");
            car.transform().setPosition({0, 0.75f, 0});
            car.addComponent<BoxCollider>(Vec3{1.7f, 0.6f, 4.0f});
            car.addComponent<RigidBody>(1200.0f);
            controller = &car.addComponent<CarController>();
        }
        Object& controls = engine().create("Controls");
        buttons = &controls.addComponent<DrivingButtons>();
        controls.addComponent<InputManagerPortrait>().mobileButtons = buttons;
    }
    void axes(float h, float v) {
        engine().input().setAxis("Horizontal", h);
        engine().input().setAxis("Vertical", v);
        frames(1);
    }
    CarController* controller = nullptr;
    DrivingButtons* buttons = nullptr;
};

TEST_F(DrivingControlsTest, TheVerticalAxisPressesAPedalByItsSignAndTheHorizontalOneSteers) {
    // Only the sign of v counts: 0.3 gives full throttle and -0.01 full brake, while h reaches the
    // steering unscaled. The rows share one scene, so the 0, 0 row also proves that the brake
    // pressed by the row before is let go.
    struct Case {
        float h, v;
        float throttle, brake;
    } cases[] = {{0, 0.3f, 1, 0}, {0, -0.01f, 0, 1}, {0, 0, 0, 0}, {-0.5f, 1, 1, 0}, {0.25f, -1, 0, 1}};
    scene(true);
    ASSERT_EQ(VehicleRegistry::activePlayerVehicle(), controller);
    for (auto c : cases) {
        axes(c.h, c.v);
        EXPECT_EQ(buttons->throttle(), c.throttle) << "v " << c.v;
        EXPECT_EQ(buttons->brake(), c.brake) << "v " << c.v;
        EXPECT_EQ(controller->steerInput(), c.h) << "h " << c.h;
    }
}

// The pads press the pedals and arrows once, on pointer-down; the axis component
// runs every frame, so it must see them through the axes rather than undo them.
TEST_F(DrivingControlsTest, HeldOnScreenPedalsAndArrowsDriveTheCarUntilLetGo) {
    // The box is 1 m high and centred at -0.5, which puts its top at y = 0, under the car created
    // at 0.75.
    engine().create("Ground").addComponent<BoxCollider>(Vec3{200, 1, 200}).object().transform().setPosition({0, -0.5f, 0});
    scene(true);
    axes(0, 0);
    buttons->press(DrivingButton::Throttle);
    buttons->press(DrivingButton::Left);
    // Each button was pressed just once, so these frames show that the resting axes do not clear a
    // held pedal or arrow.
    frames(120);
    EXPECT_EQ(controller->throttleInput(), 1);
    EXPECT_EQ(controller->brakeInput(), 0);
    EXPECT_FLOAT_EQ(controller->steerInput(), -1);
    EXPECT_GT(controller->currentSpeed(), 5) << "km/h after 2 s on the pedal";
    buttons->release(DrivingButton::Throttle);
    buttons->release(DrivingButton::Left);
    buttons->press(DrivingButton::Brake);
    // Steering returns gradually, so it is compared with 0 only after these frames and not right
    // after the release.
    frames(60);
    EXPECT_EQ(controller->throttleInput(), 0);
    EXPECT_EQ(controller->brakeInput(), 1);
    EXPECT_FLOAT_EQ(controller->steerInput(), 0) << "the arrows ease back to centre";
    buttons->press(DrivingButton::Throttle);  // both pedals: the brake wins
    frames(2);
    EXPECT_EQ(controller->throttleInput(), 0);
    EXPECT_EQ(controller->brakeInput(), 1);
    buttons->release(DrivingButton::Throttle);
    buttons->release(DrivingButton::Brake);
    frames(1);
    EXPECT_EQ(controller->brakeInput(), 0);
    EXPECT_EQ(engine().input().getAxis("Vertical"), 0);
}

TEST_F(DrivingControlsTest, WithoutAnActivePlayerVehicleThePedalsAreLeftAlone) {
    scene(false);
    // The axis cases above only ever yield 0 or 1, so 0.7 surviving a full -1 on the vertical axis
    // proves that nothing was written.
    buttons->setThrottle(0.7f);
    axes(0.5f, -1);
    EXPECT_EQ(buttons->throttle(), 0.7f);
    EXPECT_EQ(buttons->brake(), 0);
}

TEST_F(DrivingControlsTest, CarControlsChangeShowsTheSteeringWheelAndLeavesTheStoredChoice) {
    Prefs::setInt(keys::DRVControls, 0);
    auto& settings = VehicleSettings::of(engine());
    ASSERT_EQ(settings.mobileController, MobileController::TouchButtons);
    engine().create("Scene").addComponent<CarControlsChange>();
    frames(1);
    EXPECT_EQ(settings.mobileController, MobileController::SteeringWheel);
    // The fallback of -1 tells a stored 0 from a key that has been removed.
    EXPECT_EQ(Prefs::getInt(keys::DRVControls, -1), 0);
}

}  // namespace
}  // namespace gameplay_testing
