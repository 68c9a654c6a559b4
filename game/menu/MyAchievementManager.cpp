/*
 * Works out which achievements are collected from a bit set in Prefs and switches the three
 * children of each entry to match. CheckAchievement compares the goals with the static level
 * fields of MyUiController, while CollectAchievementReward writes both keys and updates a single
 * entry. Both rely on collectedSet, so a collection known only from the single-value key still
 * counts.
 */
#include "game/menu/MyAchievementManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/audio/MySoundController.h"
#include "game/menu/AchievementGoals.h"
#include "game/menu/MyUiController.h"
#include "game/state/Keys.h"

using namespace engine;

namespace {

constexpr int kEntries = static_cast<int>(kAchievementGoals.size());

// Every entry collected: the recorded set, and the one "Achievement" names (a saved
// game from before the set was kept has only that).
int collectedSet() {
    // Bit i stands for entry i, while the number under "Achievement" is 1-based: 3 sets bit 2,
    // value 4. The final mask, 1023 for ten entries, drops bits that name no entry.
    int set = Prefs::getInt(keys::AchievementsCollected);
    int last = Prefs::getInt(keys::Achievement);
    if (last >= 1 && last <= kEntries) set |= 1 << (last - 1);
    return set & ((1 << kEntries) - 1);
}

void show(Object* entry, int child, bool active) {
    if (entry && child < static_cast<int>(entry->children().size()))
        entry->children()[child]->setActive(active);
}

// The debug lines of the first two entries, followed by the stored value.
void logEntry(int index, bool collected) {
    static const char* const lines[2][2] = {{"1st if Statement", "1st else if Statement"},
                                            {"2nd if Statement", "2nd else if Statement"}};
    if (index < 2)
        Log::debug(lines[index][collected ? 1 : 0] +
                   std::to_string(Prefs::getInt(keys::Achievement)));
}

// Whether the goal's level field holds its level now.
bool reached(const AchievementGoal& goal) {
    int field = goal.mode == AchievementMode::Classic ? MyUiController::currentLevel
                                                      : MyUiController::CitycurrentLevel;
    // The match is exact: a goal of level 5 is not reached at level 6.
    return field == goal.level;
}

}  // namespace

bool MyAchievementManager::isCollected(int index) {
    return index >= 0 && index < kEntries && (collectedSet() >> index & 1);
}

void MyAchievementManager::CheckAchievement() {
    const int count = std::min(kEntries, static_cast<int>(AchievementButton.size()));
    for (int i = 0; i < count; ++i) {
        Object* entry = AchievementButton[i];
        const bool now = reached(kAchievementGoals[i]);
        // Collected is tested first, so an entry whose level is current again shows its mark
        // rather than a second collect control.
        if (isCollected(i)) {
            show(entry, 0, false);
            show(entry, 1, false);
            show(entry, 2, true);
            if (now) logEntry(i, true);
        } else if (now) {
            show(entry, 0, false);
            show(entry, 1, true);
            logEntry(i, false);
        }
    }
}

void MyAchievementManager::CollectAchievementReward(int index) {
    if (index < 0 || index >= kEntries) return;
    if (auto* sound = MySoundController::instance) sound->PlaySound("Achievement", true);
    // Built before the transaction overwrites "Achievement": a collection known only from that key
    // would otherwise be lost.
    const int set = collectedSet() | 1 << index;
    Prefs::transaction([&] {
        Prefs::setInt(keys::Achievement, index + 1);
        Prefs::setInt(keys::AchievementsCollected, set);
    });
    if (index < static_cast<int>(AchievementButton.size())) {
        show(AchievementButton[index], 2, true);
        show(AchievementButton[index], 1, false);
    }
}
