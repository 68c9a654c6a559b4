#pragma once
// Which Classic level a run of the driving scene plays. A level picked on a level
// screen, or reached by "next level" or the skip reward, is the level played; only
// when no level was chosen in this process (the launch path from the splash page)
// does the run continue from the stored "CurrentLevel".
#include "game/state/LevelFields.h"

namespace level_choice {

inline constexpr int kClassicLevelCount = 30;

// Records that `index` was chosen in this process and puts it in the static field.
void chooseClassic(int index);
// The level to play now: the chosen one, else the stored one (created as 0 when
// absent); always within 0..29. Writes the result into the static field.
int resolveClassic();
// Forgets the choice (tests, and a fresh process).
void reset();

}  // namespace level_choice
