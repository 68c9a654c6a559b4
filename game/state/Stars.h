#pragma once
// Stars of a won level, from its hit count: 3 for a clean run, 2, 1, then 0 for a win
// with three hits. The best of each level is kept in the saved game per mode.
#include <string>

namespace stars {

inline constexpr int kMax = 3;

int forHits(int hits);
// The saved-game key of a level's best ("StarsClassic_4"); mode as in "SelectedModeIndex".
std::string key(int mode, int level);
// The best stars won on that level so far; 0 when never won (or a stored value out of
// range, read as 0..3).
int best(int mode, int level);
// Keeps `won` when it beats the best (a win of 0 stars stores nothing); returns the
// best after.
int record(int mode, int level, int won);

}  // namespace stars
