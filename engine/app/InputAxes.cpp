/*
 * Sums the held driving actions and the pad's offsets into three axis values in Input, unless a
 * program drives.
 */
#include "engine/app/InputAxes.h"

#include <algorithm>

#include "engine/core/Input.h"

namespace engine {

void applyDrivingAxes(Input& input, float padSteer, float padDrive) {
    if (input.programDriven()) return;
    auto held = [&](Action action) { return input.actionHeld(action) ? 1.0f : 0.0f; };
    // Opposite keys cancel out, and the clamp below limits the sum: SteerRight with padSteer 0.5
    // makes 1.5, written as 1.
    float horizontal = held(Action::SteerRight) - held(Action::SteerLeft) + padSteer;
    float vertical = held(Action::Throttle) - held(Action::Brake) + padDrive;
    input.setAxis("Horizontal", std::clamp(horizontal, -1.0f, 1.0f));
    input.setAxis("Vertical", std::clamp(vertical, -1.0f, 1.0f));
    input.setAxis("Handbrake", held(Action::Handbrake));
}

}  // namespace engine
