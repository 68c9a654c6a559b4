#pragma once
// Which level a run of a driving scene plays. A level picked on a level screen, or
// reached by "next level" or the skip reward, is the level played; only when no level
// of that mode was chosen in this process (the launch path from the splash page) does
// the run continue from the stored level: "CurrentLevel" in Classic, "SelectedLevel" in
// the story (its chapters are the Classic lot's levels), "CitySelectedLevel" in the City.
#include "game/state/LevelFields.h"

namespace level_choice {

inline constexpr int kClassicLevelCount = 30;
inline constexpr int kCityLevelCount = 20;

// Records that `index` was chosen in this process and puts it in the static field.
void chooseClassic(int index);
void chooseCity(int index);
// The Classic level to play now: the chosen one, else the stored one (created as 0
// when absent). An index outside 0..29 plays the nearest level, with a log line; a
// stored one is mended. Writes the result into the static field.
int resolveClassic();
// The story's chapter to play now: the chosen one, else the stored one ("SelectedLevel",
// 0 when absent); outside 0..29 the nearest chapter, with a log line. Writes the result
// into the static field.
int resolveStory();
// The City level to play now: the chosen one, else the stored one. A negative index
// plays the first level, with a log line; an index past the last level means the City
// is finished (the run goes back to the menu).
int resolveCity();
// Forgets the choices (tests, and a fresh process).
void reset();

}  // namespace level_choice
