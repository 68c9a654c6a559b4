#pragma once
// A drivable car on the RigidBody of its object: four raycast wheels (front pair
// steering, rear pair driven), an engine with a torque curve, an automatic gearbox
// over a gear table, brakes, a handbrake and a speed cap.
//
// Inputs: steer -1..1 (right positive), throttle, brake and handbrake 0..1. Reverse:
// with the gear lever in reverse (setReverse) the throttle drives backwards; with
// brakeReverses set, holding the brake at a standstill engages reverse by itself and
// the throttle at a standstill takes it out again (keyboard and pad play).
//
// Every physics step the controller, inside the Bullet step: rebuilds a default gear
// table for its current maximum speed when the table is empty, picks the gear, sets
// steering, engine force and brakes, then caps the speed. At a standstill without
// drive it holds the car with its brakes, slopes included. A disabled controller takes
// no input and holds its brakes; a kinematic body is left alone.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/vehicle/DrivingBehavior.h"
#include "engine/vehicle/GearTable.h"

namespace engine {

class CarRig;
class RigidBody;

struct WheelState {
    Vec3 position{};  // world centre of the wheel
    Quat rotation{};  // world rotation, steering and spin included
    float steerAngle = 0;  // degrees, right positive
    float spinAngle = 0;   // radians rolled so far
    bool grounded = false;
};

class CarController : public Component {
public:
    // Tuning (km/h, newton-metres, rpm).
    float maxSpeed = 50;
    float maxEngineTorque = 300;
    float maxEngineTorqueAtRPM = 4000;
    float minEngineRPM = 800;
    float maxEngineRPM = 6500;
    std::vector<Gear> gears;  // forward gears; cleared, it is rebuilt at the next step
    Gear reverseGear{3.0f, 20, 20};
    // The car's own handling; the global settings may override it with a preset.
    DrivingBehavior behavior = DrivingBehavior::preset(0);
    // The car's own parts, whatever handling is in use: the front wheels' mechanical lock
    // (degrees; the wheels turn to the smaller of it and the handling's lock) and the
    // brake torque per wheel (newton-metres; it replaces the handling's brake force).
    // 0 leaves each to the handling.
    float steerLock = 0;
    float brakeTorque = 0;
    bool brakeReverses = false;
    // Registers as the active player vehicle while enabled.
    bool playerVehicle = true;

    // Wheel layout in the car's local space, read when the car joins the world.
    float wheelbase = 2.5f;
    float track = 1.5f;
    float wheelRadius = 0.32f;
    float wheelMountHeight = 0;  // local height where the suspension is mounted

    void setSteerInput(float steer);
    void setThrottleInput(float throttle);
    void setBrakeInput(float brake);
    void setHandbrakeInput(float handbrake);
    float steerInput() const { return steer_; }
    float throttleInput() const { return throttle_; }
    float brakeInput() const { return brake_; }
    float handbrakeInput() const { return handbrake_; }
    // The steering angle at the wheels now, degrees, right positive: that of a single
    // wheel between the two front ones (the inner turns tighter, the outer wider).
    float steerAngle() const { return steerAngle_; }

    // The gear lever: reverse or drive.
    void setReverse(bool reverse) { lever_ = reverse; }
    bool reversing() const { return reversing_; }
    // Whether the last step braked: the pedal, the handbrake, or driving against the
    // car's motion (what a driver behind would see on the brake lamps).
    bool braking() const { return braking_; }

    // Speed in km/h, whichever way the car moves; setting it drives the car along
    // its heading at that speed (0 stops it dead).
    float currentSpeed() const;
    void setCurrentSpeed(float kmh);
    // Forward speed in km/h, negative when rolling backwards.
    float forwardSpeed() const;

    int currentGear() const { return gear_; }  // 0-based forward gear
    float engineRPM() const { return rpm_; }
    const std::array<WheelState, 4>& wheels() const { return wheels_; }
    // Objects posed every frame like the wheels (front left, front right, rear left,
    // rear right), for the renderer to show.
    void setWheelObject(int index, Object* wheel);
    // The handling in use: the global preset when overridden, else `behavior`.
    const DrivingBehavior& activeBehavior() const;
    // How far the front wheels turn at full steer at `kmh`: the handling's lock, which
    // narrows with speed, within the car's own steerLock.
    float steerLockAt(float kmh) const;

    CarController();
    ~CarController() override;
    void onEnable() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void ensureRig();
    void dropRig();
    bool beforeStep(float dt);
    void afterStep(float dt);
    void steer(float target, float dt);
    float engineForce(float kmh, float drive);
    RigidBody* body() const;
    Vec3 movement() const;
    bool rigOnBody() const;

    std::unique_ptr<CarRig> rig_;
    float steer_ = 0, throttle_ = 0, brake_ = 0, handbrake_ = 0;
    bool lever_ = false;
    bool reversing_ = false;
    bool braking_ = false;
    bool holding_ = false;
    int gear_ = 0;
    float rpm_ = 0;
    float steerAngle_ = 0;  // degrees at the wheels
    std::array<WheelState, 4> wheels_{};
    std::array<Weak<Object>, 4> wheelObjects_{};
};

}  // namespace engine
