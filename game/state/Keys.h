#pragma once
// The saved game: every preference-store key the game reads or writes. Absent
// integer keys read as 0 and absent strings as "", unless noted.
#include <string>
#include <string_view>

namespace keys {

// Mode and level progress.
inline constexpr std::string_view SelectedModeIndex = "SelectedModeIndex";  // 0 Hybrid, 1 Classic, 2 City
inline constexpr std::string_view Unlocks = "Unlocks";              // Classic levels unlocked beyond the first
inline constexpr std::string_view CityUnlocks = "CityUnlocks";
inline constexpr std::string_view HybridUnlocks = "HybridUnlocks";
inline constexpr std::string_view CurrentLevel = "CurrentLevel";    // Classic index 0..29
inline constexpr std::string_view SelectedLevel = "SelectedLevel";
inline constexpr std::string_view CitySelectedLevel = "CitySelectedLevel";

// Coins and cars.
inline constexpr std::string_view Coins = "Coins";
inline constexpr std::string_view SelectedCar = "SelectedCar";
inline constexpr std::string_view UnlockedSuffix = "_Unlocked";     // car name + suffix; 1 = unlocked
inline std::string carUnlocked(std::string_view carName) {
    return std::string(carName) + std::string(UnlockedSuffix);
}

// In-level paint rewards; "GreenColor" is the blue paint.
inline constexpr std::string_view RedColor = "RedColor";
inline constexpr std::string_view YellowColor = "YellowColor";
inline constexpr std::string_view GreenColor = "GreenColor";
inline constexpr std::string_view CarColor = "CarColor";            // 0 red, 1 yellow, 2 blue

// Settings and first-run flags. "privacy" (main menu notice accepted) and "Privacy"
// (driving scene's panel shown once; presence only) are two different keys.
inline constexpr std::string_view DRVControls = "DRVControls";      // 0 buttons, 2 steering wheel
inline constexpr std::string_view privacy = "privacy";
inline constexpr std::string_view Privacy = "Privacy";
inline constexpr std::string_view MasterVolume = "MasterVolume";    // float; 1.0 when absent
inline constexpr std::string_view FirstOpen = "FirstOpen";

// Our own settings and aids (see game/state/Settings.h for their defaults).
inline constexpr std::string_view MusicVolume = "MusicVolume";          // float 0..1; 1.0 when absent
inline constexpr std::string_view CameraView = "CameraView";            // 0 chase, 1 top-down, 2 bonnet
inline constexpr std::string_view GuideLines = "GuideLines";            // 1 shown (absent: 1)
inline constexpr std::string_view ParkingSensors = "ParkingSensors";    // 1 shown (absent: 1)
inline constexpr std::string_view SensorBeeps = "SensorBeeps";          // 1 heard (absent: 1)
inline constexpr std::string_view GraphicsQuality = "GraphicsQuality";  // 0 low, 1 medium, 2 high
// Bound keys: "Bind" + action + slot ("BindThrottleKey", "BindCameraPad"), the key's
// name as a string; "" for an unbound slot. Absent: the default binding.
inline constexpr std::string_view BindPrefix = "Bind";
// Best stars of a won level: "Stars" + mode + "_" + 0-based level ("StarsClassic_4").
inline constexpr std::string_view StarsPrefix = "Stars";

// Daily reward, achievements, profile, statistics.
inline constexpr std::string_view PlayDateOld = "PlayDateOld";      // string "YYYY-MM-DD"
inline constexpr std::string_view PlayGameCount = "PlayGameCount";
inline constexpr std::string_view DailyCheck = "DailyCheck";      // 1: today's reward collected
inline constexpr std::string_view DailyOffer = "DailyOffer";      // reward offered on "PlayDateOld"; -1 none
inline constexpr std::string_view Achievement = "Achievement";    // 1-based entry collected last
inline constexpr std::string_view AchievementsCollected = "AchievementsCollected";  // bit i: entry i
inline constexpr std::string_view name = "name";                    // string
inline constexpr std::string_view gender = "gender";                // string "Male" or "Female"
inline constexpr std::string_view selectedFlag = "selectedFlag";
inline constexpr std::string_view CurrentSelectedPlayer = "CurrentSelectedPlayer";
inline constexpr std::string_view TotalCollisions = "TotalCollisions";

}  // namespace keys
