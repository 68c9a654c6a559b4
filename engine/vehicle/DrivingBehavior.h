#pragma once
// How a car handles: steering, grip, suspension and brakes. Four presets:
//
//   0 Parking   tight lock (38°), quick steering, high even grip, firm brakes: the
//               easiest car to place in a bay; the default of every car.
//   1 Road      33° lock, grip a little lower at the rear, softer suspension: a
//               touch of body roll and a wider line at speed.
//   2 Drift     35° lock, low rear grip and a strong handbrake: the tail steps out
//               when the handbrake is pulled in a turn.
//   3 Heavy     30° lock, slow steering, soft long-travel suspension, strong brakes:
//               a big car that leans and needs room to turn.
//
// Lock narrows with speed towards highSpeedSteerAngle, reached at highSpeedKmh.
namespace engine {

struct DrivingBehavior {
    float maxSteerAngle = 38;        // degrees at the wheels, standing still
    float highSpeedSteerAngle = 12;  // degrees at highSpeedKmh and above
    float highSpeedKmh = 80;
    float steerSpeed = 160;          // degrees per second the wheels turn
    float frontGrip = 2.6f;          // tyre friction coefficients
    float rearGrip = 2.6f;
    float handbrakeRearGrip = 1.4f;  // rear grip while the handbrake is pulled
    float suspensionStiffness = 40;  // per unit of car mass
    float suspensionDamping = 4.5f;
    float suspensionTravel = 0.3f;   // metres of rest length
    float rollInfluence = 0.08f;     // 0 keeps the body flat, 1 is fully physical
    float brakeForce = 13000;        // newtons over the four wheels
    float handbrakeForce = 8000;     // newtons on the rear wheels

    static constexpr int kPresetCount = 4;
    // Preset `index`, clamped to 0..3.
    static const DrivingBehavior& preset(int index);
};

}  // namespace engine
