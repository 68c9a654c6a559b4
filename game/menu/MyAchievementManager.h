#pragma once
// The achievements page: ten entries, one for each goal of AchievementGoals.h. When
// the page is shown, an entry whose level is the one being played offers its collect
// control; collecting plays a sound and records it. "Achievement" keeps the entry
// collected last (1-based) and "AchievementsCollected" every entry ever collected, so
// a collected entry always shows as collected. Collecting pays nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class MyAchievementManager : public engine::Component {
public:
    // The entries 0 to 9; child 0 of each is its face before it is reached, child 1 its
    // collect control, child 2 its collected mark.
    std::vector<engine::Object*> AchievementButton;

    void onEnable() override { CheckAchievement(); }

    void CheckAchievement();
    void CollectAchievementReward(int index);

    // Whether entry `index` has been collected, in this run or any before.
    static bool isCollected(int index);
};
