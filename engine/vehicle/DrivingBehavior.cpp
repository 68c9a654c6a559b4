/*
 * Builds the handling presets once and hands out shared references to them by index. Each builder
 * starts from the struct's defaults and sets only what differs, so editing a default also changes
 * the presets that leave that field alone.
 */
#include "engine/vehicle/DrivingBehavior.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

DrivingBehavior parking() { return {}; }

DrivingBehavior road() {
    DrivingBehavior b;
    b.maxSteerAngle = 33;
    b.highSpeedSteerAngle = 9;
    b.steerSpeed = 130;
    b.frontGrip = 2.4f;
    b.rearGrip = 2.2f;
    b.suspensionStiffness = 30;
    b.suspensionDamping = 3.8f;
    b.rollInfluence = 0.15f;
    b.brakeForce = 12000;
    return b;
}

DrivingBehavior drift() {
    DrivingBehavior b;
    b.maxSteerAngle = 35;
    b.highSpeedSteerAngle = 14;
    b.steerSpeed = 200;
    b.frontGrip = 2.4f;
    b.rearGrip = 1.6f;
    b.handbrakeRearGrip = 0.7f;
    b.handbrakeForce = 12000;
    b.rollInfluence = 0.1f;
    b.brakeForce = 12000;
    return b;
}

DrivingBehavior heavy() {
    DrivingBehavior b;
    b.maxSteerAngle = 30;
    b.highSpeedSteerAngle = 8;
    b.steerSpeed = 90;
    b.frontGrip = 2.2f;
    b.rearGrip = 2.2f;
    b.suspensionStiffness = 24;
    b.suspensionDamping = 3.2f;
    b.suspensionTravel = 0.38f;
    b.rollInfluence = 0.2f;
    b.brakeForce = 14000;
    return b;
}

}  // namespace

const DrivingBehavior& DrivingBehavior::preset(int index) {
    // The order here is the public index. Raising kPresetCount without adding a builder still
    // compiles, and the spare slot gets default handling.
    static const std::array<DrivingBehavior, kPresetCount> presets{parking(), road(), drift(),
                                                                   heavy()};
    // Out-of-range indices land on the nearest end: -1 gives 0 and 9 gives 3.
    return presets[static_cast<std::size_t>(std::clamp(index, 0, kPresetCount - 1))];
}

}  // namespace engine
