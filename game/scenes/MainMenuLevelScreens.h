#pragma once
// The three level screens: Classic (30 levels), City (20) and story (30), each a grid
// of numbered buttons with locks, the watch-ad button on the first locked level and
// the pulsing current level. While the game has no City scene, a City pick says the
// City lot is not open yet and the City screen offers no watch-ad unlock.
struct MainMenuParts;

void buildLevelScreens(MainMenuParts& parts);
