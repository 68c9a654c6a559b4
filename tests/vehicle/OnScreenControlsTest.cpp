// The follow camera and the on-screen buttons and wheel, feeding the active car.
#include "engine/vehicle/DrivingButtons.h"
#include "engine/vehicle/FollowCamera.h"
#include "engine/vehicle/SteeringWheel.h"
#include "tests/vehicle/CarFixture.h"

namespace vehicle_test {
namespace {

// Checks that the on-screen buttons and wheel reach the active car's inputs, and that the follow
// camera finds a pose with the car in view. Set-up puts a car on the lot and both controls on one
// object, and the tests press and drag those components directly. Frames are run between a
// control's change and the check of the car's inputs, which gives the components their update. The
// camera tests add a camera object of their own and compare its pose with the car's.
class OnScreenControlsTest : public CarFixture {
protected:
    void SetUp() override {
        CarFixture::SetUp();
        lot();
        player = &car();
        Object& ui = engine().create("Controls");
        buttons = &ui.addComponent<DrivingButtons>();
        buttons->steerButtons = &ui.createChild("Arrows");
        wheel = &ui.addComponent<SteeringWheel>();
        // With the centre here, the points used for dragging lie 100 units out at the top, right,
        // bottom and left, so each step between neighbours is a quarter turn.
        wheel->center = {100, 100};
        wheel->display = &ui.createChild("Wheel");
    }
    // Borrowed pointers to components that live on the engine's objects; SetUp fills them again
    // for each test.
    CarController* player = nullptr;
    DrivingButtons* buttons = nullptr;
    SteeringWheel* wheel = nullptr;
};

TEST_F(OnScreenControlsTest, ButtonsFeedPedalsAndRampTheSteering) {
    buttons->setThrottle(1);
    buttons->press(DrivingButton::Right);
    buttons->press(DrivingButton::Handbrake);
    frames(6);  // 0.1 s at 4 units per second
    EXPECT_FLOAT_EQ(player->throttleInput(), 1);
    EXPECT_FLOAT_EQ(player->handbrakeInput(), 1);
    EXPECT_NEAR(player->steerInput(), 0.4f, 0.01f);
    buttons->release(DrivingButton::Right);
    // At 4 units per second these 0.5 s could undo 2 units, well over the 0.4 reached, so the
    // steering must stop at exactly 0 and not overshoot.
    frames(30);
    EXPECT_FLOAT_EQ(player->steerInput(), 0);
    player->setSteerInput(-0.5f);  // another source steers; idle arrows leave it be
    frames(3);
    EXPECT_FLOAT_EQ(player->steerInput(), -0.5f);
    buttons->setThrottle(0);
    buttons->setBrake(1);
    frames(1);
    EXPECT_FLOAT_EQ(player->throttleInput(), 0);
    EXPECT_FLOAT_EQ(player->brakeInput(), 1);
}

TEST_F(OnScreenControlsTest, WheelTurnsWithTheDragAndSpringsBack) {
    wheel->press({100, 0});     // top of the wheel
    wheel->drag({200, 100});    // a quarter turn clockwise
    frames(1);
    EXPECT_NEAR(wheel->angle(), 90, 0.01f);
    // Full lock is 270 degrees, so a quarter turn gives a third of full steering.
    EXPECT_NEAR(player->steerInput(), 90.0f / 270, 1e-4f);
    // The angle adds up over the drags: 90 becomes 180, then 270, and the last two steps would
    // make 450 without the stop.
    wheel->drag({100, 200});
    wheel->drag({0, 100});
    wheel->drag({100, 0});
    wheel->drag({200, 100});    // past full lock: held there
    EXPECT_FLOAT_EQ(wheel->angle(), 270);
    wheel->release();
    frames(60);
    EXPECT_FLOAT_EQ(wheel->angle(), 0);
    EXPECT_FLOAT_EQ(player->steerInput(), 0);
}

TEST_F(OnScreenControlsTest, LayoutFollowsTheMobileControllerType) {
    // Types 1 and 3 must hide both controls. The cases share one engine, so each also tests the
    // switch from the type before it.
    struct Case { int type; bool arrows, wheel; } cases[] = {
        {0, true, false}, {1, false, false}, {2, false, true}, {3, false, false}};
    for (auto c : cases) {
        VehicleSettings::current().setMobileController(c.type);
        frames(1);
        EXPECT_EQ(buttons->steerButtons->activeSelf(), c.arrows) << "type " << c.type;
        EXPECT_EQ(wheel->display->activeSelf(), c.wheel) << "type " << c.type;
    }
}

TEST_F(OnScreenControlsTest, FollowCameraSitsBehindAndAboveOrOnTheBonnet) {
    Object& cam = engine().create("Camera");
    auto& follow = cam.addComponent<FollowCamera>();
    // One frame must be enough: a new camera starts at its pose instead of easing in from where it
    // was created.
    frames(1);
    Vec3 car = where(*player);
    EXPECT_NEAR(cam.transform().position().z, car.z - follow.distance, 0.01f);
    EXPECT_NEAR(cam.transform().position().y, car.y + follow.height, 0.01f);
    EXPECT_LT(cam.transform().forward().y, 0);  // looks down at the car

    // Distance and height both at zero give the bonnet view. The dot product above 0.999 below
    // allows less than 3 degrees between the camera's and the car's forward directions.
    follow.distance = 0;
    follow.height = 0;
    frames(1);
    EXPECT_LT(distance(cam.transform().position(),
                       player->transform().transformPoint(follow.bonnetOffset)), 1e-3f);
    EXPECT_GT(cam.transform().forward().dot(player->transform().forward()), 0.999f);
}

// A hedge between the car and the chase pose lifts the camera until it sees the car over
// it; a wall too tall to see over brings it in front of the wall.
TEST_F(OnScreenControlsTest, FollowCameraSeesOverWhatStandsBehindTheCar) {
    Object& cam = engine().create("Camera");
    auto& follow = cam.addComponent<FollowCamera>();
    const Vec3 car = where(*player);
    Object& hedge = engine().create("Hedge");
    hedge.transform().setPosition(car + Vec3{0, 0.6f, -3.5f});
    hedge.addComponent<BoxCollider>(Vec3{8, 1.2f, 0.9f});
    frames(1);
    const float lifted = cam.transform().position().y - car.y;
    EXPECT_GT(lifted, follow.height);
    // The lift may add at most 3 to the normal height; the 0.01 is tolerance.
    EXPECT_LE(lifted, follow.height + 3.01f);
    const Vec3 carBack = car + Vec3{0, 0.4f, -2};  // low at the back, where the hedge hides it first
    // The car's own body is passed to the ray, which starts at the car's back and could otherwise
    // report the car itself.
    EXPECT_FALSE(PhysicsWorld::of(engine()).raycast(carBack, cam.transform().position(),
                                                    player->object().getComponent<RigidBody>()));
    // With the hedge off, the wall alone decides the pose. Its top is 18 above the car's origin,
    // far beyond the lift allowed above.
    hedge.setActive(false);
    Object& wall = engine().create("Wall");
    wall.transform().setPosition(car + Vec3{0, 9, -3.5f});
    wall.addComponent<BoxCollider>(Vec3{8, 18, 0.9f});
    frames(1);
    follow.snap();
    const float z = cam.transform().position().z;
    EXPECT_GT(z, car.z - 3.5f) << "in front of the wall";
    EXPECT_LT(z, car.z);
}

TEST_F(OnScreenControlsTest, FollowCameraEasesAfterAMovingCar) {
    Object& cam = engine().create("Camera");
    auto& follow = cam.addComponent<FollowCamera>();
    frames(1);
    player->setCurrentSpeed(30);
    frames(1);
    // After a single frame of movement the gap must exceed the resting distance, which is the
    // hypotenuse of distance and height.
    float gap = distance(cam.transform().position(), where(*player));
    EXPECT_GT(gap, std::hypot(follow.distance, follow.height));  // lags a little
    advance(3);
    EXPECT_NEAR(distance(cam.transform().position(), where(*player)),
                std::hypot(follow.distance, follow.height), 1.5f);
}

}  // namespace
}  // namespace vehicle_test
