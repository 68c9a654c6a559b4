#pragma once
// The virtual driving axes from the held keys and the game controller, written into
// Input before each frame by every runner (windowed, headless, scripted), through the
// player's bindings: "Horizontal" is steer right minus steer left plus the left stick,
// "Vertical" is throttle minus brake plus the right trigger minus the left one,
// "Handbrake" is 1 while the handbrake is held. Nothing is written while a program
// drives (Input::programDriven).
namespace engine {

class Input;

void applyDrivingAxes(Input& input, float padSteer = 0, float padDrive = 0);

}  // namespace engine
