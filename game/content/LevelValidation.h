#pragma once
// Geometric checks that make a level fair and finishable: the route starts at the start
// pose, turns no tighter than a car can, keeps clear of everything solid, collects every
// coin, stops at every ticket barrier, passes every turn zone before a turn that way and
// ends with the largest car parked in the bay as the bay asks. Failures throw a ContentError naming
// the file, the field and the reason.
#include "game/content/LevelData.h"

namespace content {

inline constexpr float kRouteClearance = 0.3f;    // beyond the car's half-width
inline constexpr float kCoinReach = 1.5f;         // coin centre to the route
inline constexpr float kMinTurnRadius = 5.0f;     // path of the car's centre
inline constexpr float kStartTolerance = 0.5f;    // first waypoint to the start pose
inline constexpr float kStandstillTurnDegrees = 20.0f;  // heading change where the car stops
inline constexpr float kMinWaypointGap = 0.3f;
inline constexpr float kMaxWaypointGap = 8.0f;
inline constexpr float kTurnLookahead = 25.0f;    // route length searched after a turn zone
inline constexpr float kTurnDegrees = 45.0f;      // heading change that counts as the turn

// A solid box that several levels share (the City's town), named for messages.
struct NamedSolid {
    std::string name;
    Box box;
};

// `shared` solids are kept clear of as the level's own are.
void validateLevel(const LevelData& level, const CarEnvelope& car,
                   const std::vector<NamedSolid>& shared = {});

}  // namespace content
