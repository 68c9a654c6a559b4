#pragma once
// The virtual driving axes from the held keys and the game controller, written into
// Input before each frame by every runner (windowed, headless, scripted):
// "Horizontal" is right minus left (arrows or D/A) plus the left stick, "Vertical" is
// up minus down (arrows or W/S) plus the right trigger minus the left one, "Handbrake"
// is 1 while Space is held. Nothing is written while a program drives
// (Input::programDriven).
namespace engine {

class Input;

void applyDrivingAxes(Input& input, float padSteer = 0, float padDrive = 0);

}  // namespace engine
