#pragma once
// The driving aids of every driving scene, on the run's driving camera and screen: the
// camera choice (key, pad button and the screen's VIEW button), the parking sensors
// with their bars and beeps, and the predicted-path guide lines. Each aid starts as the
// player's settings say.
#include "game/gameplay/DrivingRun.h"
#include "game/scenes/DrivingScreen.h"

void addDrivingAids(const DrivingScreen& screen, DrivingRun& run, const char* clickOperation);
