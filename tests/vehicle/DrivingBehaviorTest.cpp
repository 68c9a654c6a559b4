// The four handling presets, chosen through the global override, driven through the
// same manoeuvres on the same car, and compared by what each preset promises.
#include <cmath>
#include <string>

#include "tests/vehicle/CarFixture.h"

namespace vehicle_test {
namespace {

enum Preset { Parking, Road, Drift, Heavy };

struct Feel {
    float lockTime = 0;  // s for the inner front wheel to turn from straight to the lock angle
    float circle = 0;    // m across the path of the body at full lock, parking pace
    float roll = 0;      // degrees the body leans outwards in a steady 30 km/h turn
    float line = 0;      // m radius of that turn
    float tail = 0;      // degrees the rear axle slides outwards, handbrake pulled in it
    float braking = 0;   // m from 50 km/h to rest
};

class DrivingBehaviorTest : public CarFixture {
protected:
    RigidBody& body(CarController& cc) { return *cc.object().getComponent<RigidBody>(); }
    // A throttle that holds about `kmh`.
    static void hold(CarController& cc, float kmh) {
        cc.setThrottleInput(std::clamp((kmh - cc.currentSpeed()) * 0.3f, 0.0f, 1.0f));
    }
    float rearSlip(CarController& cc) {
        Vec3 arm = cc.transform().rotation().rotate({0, 0, -cc.wheelbase / 2});
        Vec3 v = body(cc).velocity() + body(cc).angularVelocity().cross(arm);
        return std::atan2(-v.dot(cc.transform().right()), v.dot(cc.transform().forward())) /
               kDegToRad;
    }

    void parkingCircle(int preset, Feel& f) {
        CarController& cc = carWith(preset);
        double t = 0;
        drive(cc, 1, 0, 1, 0, [&] {
            t += kFrame;
            if (f.lockTime == 0 && cc.wheels()[1].steerAngle >= cc.activeBehavior().maxSteerAngle)
                f.lockTime = static_cast<float>(t);
        });
        Vec3 lo{1e9f, 0, 1e9f}, hi{-1e9f, 0, -1e9f};
        float turned = 0, lastYaw = cc.transform().rotation().yaw();
        drive(cc, 30, 0, 1, 0, [&] {
            hold(cc, 8);
            float d = std::remainder(cc.transform().rotation().yaw() - lastYaw, 2 * kPi);
            lastYaw += d;
            turned += d;
            if (turned < kPi / 2 || turned > 2.5f * kPi) return;  // one lap once settled
            Vec3 p = where(cc);
            lo = {std::min(lo.x, p.x), 0, std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), 0, std::max(hi.z, p.z)};
        });
        f.circle = std::max(hi.x - lo.x, hi.z - lo.z);
    }
    void turnAndHandbrake(int preset, Feel& f) {
        CarController& cc = carWith(preset);
        cc.setCurrentSpeed(30);
        drive(cc, 2, 0, 0.5f, 0, [&] { hold(cc, 30); });  // into the steady turn
        float roll = 0, yawRate = 0, kmh = 0;
        int n = 0;
        drive(cc, 2, 0, 0.5f, 0, [&] {
            hold(cc, 30);
            roll += std::asin(std::clamp(cc.transform().right().y, -1.0f, 1.0f)) / kDegToRad;
            yawRate += std::abs(body(cc).angularVelocity().y);
            kmh += cc.currentSpeed();
            ++n;
        });
        f.roll = roll / n;
        f.line = kmh / 3.6f / yawRate;
        cc.setHandbrakeInput(1);
        drive(cc, 1.5, 0, 0.5f, 0, [&] {
            if (cc.currentSpeed() > 3) f.tail = std::max(f.tail, rearSlip(cc));
        });
    }
    void brakeFrom50(int preset, Feel& f) {
        CarController& cc = carWith(preset);
        cc.setCurrentSpeed(50);
        Vec3 start = where(cc);
        drive(cc, 4, 0, 0, 1);
        EXPECT_LT(cc.currentSpeed(), 0.1f) << "preset " << preset;
        f.braking = distance(where(cc), start);
    }
};

TEST_F(DrivingBehaviorTest, EachPresetDrivesAsItsDescriptionPromises) {
    Feel feel[DrivingBehavior::kPresetCount];
    std::string measured;
    for (int p = 0; p < DrivingBehavior::kPresetCount; ++p) {
        parkingCircle(p, feel[p]);
        turnAndHandbrake(p, feel[p]);
        brakeFrom50(p, feel[p]);
        const Feel& f = feel[p];
        measured += "\npreset " + std::to_string(p) + ": lock " + std::to_string(f.lockTime) +
                    " s, circle " + std::to_string(f.circle) + " m, roll " +
                    std::to_string(f.roll) + " deg, line " + std::to_string(f.line) +
                    " m, tail " + std::to_string(f.tail) + " deg, braking " +
                    std::to_string(f.braking) + " m";
    }
    SCOPED_TRACE(measured);
    // Lock 38 > 35 > 33 > 30 degrees: the parking car turns tightest, the heavy one
    // needs the most room.
    EXPECT_LT(feel[Parking].circle, feel[Drift].circle);
    EXPECT_LT(feel[Drift].circle, feel[Road].circle);
    EXPECT_LT(feel[Road].circle, feel[Heavy].circle);
    EXPECT_LT(feel[Parking].circle, 8.0f);
    // Quick steering on the parking car, slow on the heavy one.
    for (Preset p : {Road, Heavy}) EXPECT_LT(feel[Parking].lockTime, feel[p].lockTime) << p;
    for (Preset p : {Parking, Road, Drift})
        EXPECT_LT(feel[p].lockTime, feel[Heavy].lockTime) << p;
    // Body roll: the parking car stays flattest, the road car shows a touch, the heavy
    // car leans most; every car leans outwards.
    for (int p = 0; p < DrivingBehavior::kPresetCount; ++p) EXPECT_GT(feel[p].roll, 0) << p;
    EXPECT_LT(feel[Parking].roll, feel[Road].roll);
    for (Preset p : {Parking, Road, Drift}) EXPECT_LT(feel[p].roll, feel[Heavy].roll) << p;
    // At speed the road car takes a wider line than the parking car, the heavy one the
    // widest.
    EXPECT_GT(feel[Road].line, feel[Parking].line);
    for (Preset p : {Parking, Road, Drift}) EXPECT_GT(feel[Heavy].line, feel[p].line) << p;
    // The handbrake in a turn steps the drift car's tail out; the others track.
    EXPECT_GT(feel[Drift].tail, 5.0f);
    for (Preset p : {Parking, Road, Heavy}) EXPECT_LT(feel[p].tail, 2.0f) << p;
    // Strong brakes on the heavy car, firm ones on the parking car.
    for (Preset p : {Parking, Road, Drift}) EXPECT_LT(feel[Heavy].braking, feel[p].braking) << p;
    for (Preset p : {Road, Drift}) EXPECT_LT(feel[Parking].braking, feel[p].braking) << p;
}

}  // namespace
}  // namespace vehicle_test
