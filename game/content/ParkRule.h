#pragma once
// When a car counts as parked in a bay, the same for every mode: its whole footprint lies
// inside the bay's painted rectangle (to the middle of its lines), it faces the way the
// bay asks (nose in or reversed in) within kParkAlignDegrees, and it has stood still,
// below kParkedKmh, for kParkedSeconds. Driving through the bay wins nothing.
#include "game/content/LevelData.h"

namespace content {

inline constexpr float kParkAlignDegrees = 15.0f;
inline constexpr float kParkedKmh = 1.0f;
inline constexpr float kParkedSeconds = 0.5f;
// The largest car must fit every bay, and stand at the end of every route, with this much
// to spare to the lines on each side and end.
inline constexpr float kBaySpare = 0.1f;

// A car seen from above: its footprint's centre (x, z), the direction it faces (x, z,
// need not be unit length) and its half width and half length.
struct CarOnGround {
    engine::Vec2 centre;
    engine::Vec2 forward;
    float halfWidth = 0, halfLength = 0;
};

// The heading (degrees) of a car parked in `bay` as the bay asks.
float parkedHeading(const Bay& bay);

// True when `car` lies inside `bay` with at least `spare` metres to its lines on every
// side and faces the way the bay asks. Rest is the caller's to time.
bool standsInBay(const Bay& bay, const CarOnGround& car, float spare = 0);

}  // namespace content
