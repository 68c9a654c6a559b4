#pragma once
// Values of "SelectedModeIndex" and the scene names the modes drive in.
#include <string_view>

namespace modes {

inline constexpr int Hybrid = 0;
inline constexpr int Classic = 1;
inline constexpr int City = 2;

inline constexpr std::string_view SplashScene = "Splash";
inline constexpr std::string_view MainMenuScene = "MainMenu";
inline constexpr std::string_view ClassicScene = "ClassicParking";
inline constexpr std::string_view CityScene = "CityParking";

// The stored mode index, read where a run of the game begins (the start-up path, the
// driving scene's set-up). A value that names no mode (a hand-edited or foreign saved
// game) is replaced by Classic, with one log line, so every component agrees on it.
int selected();
// The driving scene a mode plays in.
std::string_view sceneOf(int mode);

}  // namespace modes
