#include "engine/app/InputAxes.h"

#include <algorithm>

#include "engine/core/Input.h"

namespace engine {

void applyDrivingAxes(Input& input, float padSteer, float padDrive) {
    if (input.programDriven()) return;
    auto held = [&](Key a, Key b) { return input.keyHeld(a) || input.keyHeld(b) ? 1.0f : 0.0f; };
    float horizontal = held(Key::Right, Key::D) - held(Key::Left, Key::A) + padSteer;
    float vertical = held(Key::Up, Key::W) - held(Key::Down, Key::S) + padDrive;
    input.setAxis("Horizontal", std::clamp(horizontal, -1.0f, 1.0f));
    input.setAxis("Vertical", std::clamp(vertical, -1.0f, 1.0f));
    input.setAxis("Handbrake", input.keyHeld(Key::Space) ? 1.0f : 0.0f);
}

}  // namespace engine
