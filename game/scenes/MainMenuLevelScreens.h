#pragma once
// The three level screens: Classic (30 levels), City (20) and story (10), each a grid
// of numbered buttons with locks, the watch-ad button on the first locked level and
// the pulsing current level. A City pick says the City lot is not open yet while the
// game has no City scene.
struct MainMenuParts;

void buildLevelScreens(MainMenuParts& parts);
