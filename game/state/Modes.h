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

}  // namespace modes
