#pragma once
// The ten achievements: each is tied to one level of the Classic scene or of the City
// mode, and can be collected while that mode's level field holds exactly that level
// (0-based, the static fields of MyUiController).
#include <array>

enum class AchievementMode { Classic, City };

struct AchievementGoal {
    AchievementMode mode;
    int level;  // 0-based
    const char* title;
};

inline constexpr std::array<AchievementGoal, 10> kAchievementGoals{{
    {AchievementMode::Classic, 0, "Learner Driver"},
    {AchievementMode::City, 2, "Into Town"},
    {AchievementMode::Classic, 9, "Steady Hands"},
    {AchievementMode::City, 4, "Rush Hour"},
    {AchievementMode::Classic, 14, "Tight Spots"},
    {AchievementMode::City, 6, "Street Smart"},
    {AchievementMode::Classic, 16, "Cone Whisperer"},
    {AchievementMode::City, 14, "Town Regular"},
    {AchievementMode::Classic, 24, "Parking Pro"},
    {AchievementMode::City, 19, "City Master"},
}};
