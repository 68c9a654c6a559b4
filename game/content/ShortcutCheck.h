#pragma once
// Proves that a Classic level's route is the only way to its bay: a straight drive from
// the start (or a step to either side of it) to the bay, or to one of the route's last
// waypoints near the bay, that strays from the route must run into something that stops
// the car. Cones and road barriers are pushed aside and kerbs are driven over, so they
// close nothing. A shortcut throws a ContentError naming the file and the drive.
#include "game/content/LevelData.h"

namespace content {

inline constexpr float kShortcutReach = 3.0f;     // a drive this near the route all along is the route
inline constexpr float kShortcutSidestep = 1.5f;  // drives also start this far either side of the start
inline constexpr float kShortcutApproach = 9.0f;  // the route's waypoints this near the bay are targets

void checkNoShortcut(const LevelData& level, const CarEnvelope& car);

}  // namespace content
