// The driving aids on the real Bullet car: the guide lines against where the car really
// goes, the sensors against placed obstacles, and what the bars and beeps make of a gap.
#include <cmath>

#include "engine/graphics/LineRibbon.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/CarController.h"
#include "engine/graphics/Camera.h"
#include "engine/vehicle/FollowCamera.h"
#include "game/gameplay/DrivingCameraChoice.h"
#include "game/gameplay/GuideLines.h"
#include "game/gameplay/ParkingSensors.h"
#include "game/gameplay/SensorDisplay.h"
#include "tests/support/EngineFixture.h"

namespace gameplay_testing {
namespace {

using namespace engine;

// Distance in the ground plane from `p` to the polyline `line`.
float flatDistance(Vec3 p, const std::vector<Vec3>& line) {
    float best = 1e9f;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        Vec3 a = line[i], b = line[i + 1];
        a.y = b.y = p.y = 0;
        const Vec3 ab = b - a;
        const float t = std::clamp((p - a).dot(ab) / std::max(ab.dot(ab), 1e-9f), 0.0f, 1.0f);
        best = std::min(best, (a + ab * t - p).length());
    }
    return best;
}

class DrivingAidsTest : public testing_support::EngineFixture {
protected:
    // A flat lot, a compact car (1.7 x 4.0 m) on it facing +Z, and the aids.
    void SetUp() override {
        EngineFixture::SetUp();
        Object& lot = engine().create("Lot");
        lot.transform().setPosition({0, -0.5f, 0});
        lot.addComponent<BoxCollider>(Vec3{400, 1, 400});
        Object& o = engine().create("PlayerCar");
        o.transform().setPosition({0, 0.75f, 0});
        o.addComponent<BoxCollider>(Vec3{1.7f, 0.6f, 4.0f});
        o.addComponent<RigidBody>(1200.0f);
        car = &o.addComponent<CarController>();
        car->wheelMountHeight = -0.1f;
        car->maxSpeed = 8;
        Object& aids = engine().create("DrivingAids");
        sensors = &aids.addComponent<ParkingSensors>();
        lines = &aids.addComponent<GuideLines>();
        lines->left = &aids.createChild("Left").addComponent<LineRibbon>();
        lines->right = &aids.createChild("Right").addComponent<LineRibbon>();
        advance(0.5);  // settled on its springs
    }
    Object& box(Vec3 at, Vec3 size, bool trigger = false) {
        Object& o = engine().create("Obstacle");
        o.transform().setPosition(at);
        o.addComponent<BoxCollider>(size).setTrigger(trigger);
        return o;
    }
    static std::vector<Vec3> positions(const LineRibbon& band) {
        std::vector<Vec3> out;
        for (const auto& p : band.points()) out.push_back(p.position);
        return out;
    }

    CarController* car = nullptr;
    ParkingSensors* sensors = nullptr;
    GuideLines* lines = nullptr;
};

// The lines drawn before the car moves, against the wheels' tracks over the next two
// seconds at that steering angle: every place each wheel went lies on its line.
TEST_F(DrivingAidsTest, TheGuideLinesLieOnThePathTheCarDrivesAtAFixedSteeringAngle) {
    struct Case {
        float steer;
        bool reverse;
    } cases[] = {{0, false}, {1, false}, {-0.6f, false}, {-1, true}, {0.5f, true}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        car->setReverse(c.reverse);
        car->setSteerInput(c.steer);
        advance(0.5);  // standing, the wheels turn to the angle
        const std::vector<Vec3> drawn[2] = {positions(*lines->left), positions(*lines->right)};
        ASSERT_GE(drawn[0].size(), 2u);
        const int wheel[2] = {c.reverse ? 2 : 0, c.reverse ? 3 : 1};  // left, right
        std::vector<Vec3> went[2];
        car->setThrottleInput(1);
        for (int frame = 0; frame < 120; ++frame) {
            frames(1);
            for (int side = 0; side < 2; ++side) went[side].push_back(car->wheels()[wheel[side]].position);
        }
        const float travelled = distance(went[0].front(), went[0].back());
        EXPECT_GT(travelled, 2.0f) << "steer " << c.steer;  // at a parking pace, 8 km/h
        for (int side = 0; side < 2; ++side) {
            float worst = 0;
            for (Vec3 p : went[side]) worst = std::max(worst, flatDistance(p, drawn[side]));
            RecordProperty("worst_" + std::to_string(&c - cases) + "_" + std::to_string(side), std::to_string(worst));
            EXPECT_LT(worst, 0.3f) << "steer " << c.steer << (c.reverse ? " reverse" : " drive") << " side " << side;
        }
    }
}

TEST_F(DrivingAidsTest, TheGuideLinesEndAtTheFirstObstacleAndTakeItsColour) {
    box({0, 0.5f, 3.5f}, {3, 1, 0.4f});  // a wall 1.3 m ahead of the bumper
    frames(1);
    EXPECT_NEAR(lines->clearance(), 1.3f, 0.1f);
    EXPECT_EQ(lines->left->points().front().color.r, GuideLines::colourFor(1.3f).r);
    const float drawnLength = distance(lines->left->points().front().position, lines->left->points().back().position);
    EXPECT_LT(drawnLength, 2.6f) << "cut near the wall, not the full length";
    lines->setOn(false);
    frames(1);
    EXPECT_TRUE(lines->left->points().empty());
}

// The bumpers are at z = +2 and -2; the corner sensors 0.7 m to each side, 0.3 m above
// the body's bottom. Each case places one obstacle and expects one sensor to see it at
// the distance from that sensor to the obstacle, and the others to see nothing.
TEST_F(DrivingAidsTest, EachSensorMeasuresTheGapToItsObstacleAndIgnoresTriggerZones) {
    struct Case {
        const char* name;
        Vec3 at;
        bool trigger;
        int sensor;  // -1: none sees it
        Vec3 mount;
    } cases[] = {
        {"front", {0, 0.5f, 3.2f}, false, int(Sensor::Front), {0, 0, 2}},
        {"rear", {0, 0.5f, -3.7f}, false, int(Sensor::Rear), {0, 0, -2}},
        {"front right", {1.6f, 0.5f, 2.8f}, false, int(Sensor::FrontRight), {0.7f, 0, 2}},
        {"front left", {-1.5f, 0.5f, 3.0f}, false, int(Sensor::FrontLeft), {-0.7f, 0, 2}},
        {"rear left", {-1.6f, 0.5f, -2.8f}, false, int(Sensor::RearLeft), {-0.7f, 0, -2}},
        {"rear right", {1.4f, 0.5f, -3.2f}, false, int(Sensor::RearRight), {0.7f, 0, -2}},
        {"trigger zone", {0, 0.5f, 3.0f}, true, -1, {}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Object& o = box(c.at, {0.4f, 1, 0.4f}, c.trigger);
        frames(1);
        const Vec3 near{std::clamp(c.mount.x, c.at.x - 0.2f, c.at.x + 0.2f), 0,
                        std::clamp(c.mount.z, c.at.z - 0.2f, c.at.z + 0.2f)};
        const float gap = distance(near, c.mount);
        for (int s = 0; s < kSensorCount; ++s) {
            const float d = sensors->distance(static_cast<Sensor>(s));
            if (s == c.sensor) {
                EXPECT_NEAR(d, gap, 0.1f) << c.name;
            } else {
                EXPECT_EQ(d, sensors->range) << c.name << ": sensor " << s << " should see nothing";
            }
        }
        o.destroy();
    }
}

TEST_F(DrivingAidsTest, BarsLightAndBeepsQuickenAsTheGapCloses) {
    struct Case {
        float gap;
        int segments;
        float interval;  // 0: steady tone, below 0: silent
    } cases[] = {{3.0f, 0, -1}, {2.4f, 1, 0.72f}, {1.0f, 2, 0.29f}, {0.4f, 3, 0.11f}, {0.25f, 3, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(SensorDisplay::segmentsFor(c.gap, 2.5f), c.segments) << c.gap;
        EXPECT_NEAR(SensorDisplay::beepInterval(c.gap, 2.5f), c.interval, 0.01f) << c.gap;
    }
}

// The choice survives the scene: a new driving camera of a reloaded level starts in it.
TEST_F(DrivingAidsTest, TheCameraKeyCyclesTheViewsAndTheChoiceIsKeptForTheNextLoad) {
    auto makeCamera = [this] {
        Object& o = engine().create("MainCamera");
        auto& choice = o.addComponent<DrivingCameraChoice>();
        choice.camera = &o.addComponent<Camera>();
        choice.follow = &o.addComponent<FollowCamera>();
        frames(1);
        return &choice;
    };
    DrivingCameraChoice* choice = makeCamera();
    EXPECT_EQ(choice->follow->view, FollowCamera::View::Chase);
    engine().input().setKey(Key::C, true);
    frames(1);
    engine().input().setKey(Key::C, false);
    EXPECT_EQ(choice->follow->view, FollowCamera::View::TopDown);
    EXPECT_GT(choice->transform().position().y, 10) << "high over the car";
    EXPECT_LT(choice->transform().forward().y, -0.99f) << "looking straight down";
    choice->CycleCamera();  // the VIEW button
    EXPECT_EQ(choice->follow->view, FollowCamera::View::Bonnet);
    EXPECT_EQ(Prefs::getInt("CameraView"), 2);

    choice->object().destroy();
    frames(1);
    choice = makeCamera();
    EXPECT_EQ(choice->view(), settings::CameraView::Bonnet);
    EXPECT_EQ(choice->follow->view, FollowCamera::View::Bonnet);
    choice->CycleCamera();
    EXPECT_EQ(choice->follow->view, FollowCamera::View::Chase);
}

}  // namespace
}  // namespace gameplay_testing
