#pragma once
// The route a driving run's level asks the autopilot to drive.
#include "game/autopilot/RouteDriver.h"
#include "game/content/LevelData.h"

class DrivingRun;

namespace autopilot {

// The level file of the run, null when its level index names no level of its mode.
const content::LevelData* levelOf(const DrivingRun& run);
// The legs of that level's route, with the City's passenger stops stood out; empty
// without a level.
std::vector<Leg> routeOf(const DrivingRun& run);

}  // namespace autopilot
