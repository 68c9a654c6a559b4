#pragma once
// The level file a driving run plays, for the autopilot to follow its route.
#include "game/content/LevelData.h"

class DrivingRun;

namespace autopilot {

// Null when the run's level index names no level of its mode.
const content::LevelData* levelOf(const DrivingRun& run);

}  // namespace autopilot
