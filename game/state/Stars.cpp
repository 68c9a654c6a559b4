/*
 * Turns hits into stars and keeps the best result per mode and level; record compares against the
 * clamped value that best returns.
 */
#include "game/state/Stars.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/state/Keys.h"
#include "game/state/Modes.h"

using engine::Prefs;

namespace stars {

// One hit leaves 2 stars; five hits give -2, raised to 0.
int forHits(int hits) { return std::clamp(kMax - hits, 0, kMax); }

std::string key(int mode, int level) {
    // Hybrid results are filed under "Story", and an unknown mode shares the Classic keys.
    const char* name = mode == modes::Hybrid ? "Story" : mode == modes::City ? "City" : "Classic";
    return std::string(keys::StarsPrefix) + name + "_" + std::to_string(level);
}

int best(int mode, int level) { return std::clamp(Prefs::getInt(key(mode, level)), 0, kMax); }

int record(int mode, int level, int won) {
    const int before = best(mode, level);
    won = std::clamp(won, 0, kMax);
    if (won <= before) return before;
    Prefs::setInt(key(mode, level), won);
    return won;
}

}  // namespace stars
