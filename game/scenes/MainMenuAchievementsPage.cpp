/*
 * Builds the achievements page as two columns of entries, one entry for each goal in
 * kAchievementGoals. The builder adds the manager to the page first, because each collect button
 * captures a reference to it, then hands the entries over in goal order. An entry's place in the
 * manager's list, its index in the goal table and the number its button passes back are therefore
 * the same, and must stay in step.
 */
#include "engine/core/Engine.h"
#include "game/menu/AchievementGoals.h"
#include "game/menu/MyAchievementManager.h"
#include "game/scenes/MainMenuMetaPages.h"
#include "game/scenes/MainMenuPages.h"
#include "game/scenes/MainMenuParts.h"
#include "game/scenes/UiKit.h"

using namespace engine;
using namespace ui_kit;

namespace {

const Color kEntry = Color::rgb8(26, 36, 58);
const Color kNotYet = Color::rgb8(58, 66, 84);
const Color kCollected = Color::rgb8(90, 212, 125);
// The five tiers of each mode, from the first level to the last.
const Color kTiers[] = {Color::rgb8(205, 127, 50), Color::rgb8(192, 200, 216),
                        Color::rgb8(255, 204, 51), Color::rgb8(68, 209, 122),
                        Color::rgb8(255, 90, 110)};

// The goal's level is zero-based, so 1 is added for display: a Classic goal with level 4 reads
// "Play Classic level 5".
std::string goalText(const AchievementGoal& goal) {
    return std::string("Play ") + (goal.mode == AchievementMode::Classic ? "Classic" : "City") +
           " level " + std::to_string(goal.level + 1);
}

// One entry; its first three children are, in order, the face before it is reached,
// the collect control and the collected mark.
Object& entry(Object& page, MyAchievementManager& manager, int index, Vec2 at) {
    const AchievementGoal& goal = kAchievementGoals[index];
    Object& e =
        image(page, "Achievement" + std::to_string(index + 1), At::Center, at, {820, 140}, kEntry)
            .object();

    Object& notYet = image(e, "NotYet", At::Right, {-24, 0}, {240, 80}, kNotYet).object();
    label(notYet, "Caption", At::Center, {}, {240, 80}, "NOT YET", 34, {1, 1, 1, 0.7f});
    Button& collect =
        button(e, "Collect", At::Right, {-24, 0}, {240, 80}, "COLLECT", colors::gold, 36);
    collect.onClick.add([&manager, index] { manager.CollectAchievementReward(index); });
    // Collect and Collected share NotYet's spot and start switched off, so a new entry reads as
    // not reached.
    collect.object().setActive(false);
    Object& collected = rect(e, "Collected", At::Right, {-24, 0}, {240, 80});
    image(collected, "Tick", At::Left, {0, 0}, {56, 56}, colors::white, "tick").raycastTarget =
        false;
    label(collected, "Caption", At::Right, {0, 0}, {180, 80}, "COLLECTED", 32, kCollected);
    collected.setActive(false);

    const char* picture = goal.mode == AchievementMode::Classic ? "trophy" : "medal";
    // index / 2 is the row and picks the tier colour: entries 4 and 5 both take kTiers[2]. Five
    // colours cover indices 0 to 9, so an eleventh goal would read past the array.
    image(e, "Picture", At::Left, {20, 0}, {110, 110}, kTiers[index / 2], picture).raycastTarget =
        false;
    label(e, "Title", At::Left, {150, 24}, {420, 60}, goal.title, 42, colors::white).alignment =
        TextAlign::MiddleLeft;
    label(e, "Goal", At::Left, {150, -28}, {420, 50}, goalText(goal), 32, {1, 1, 1, 0.7f})
        .alignment = TextAlign::MiddleLeft;
    return e;
}

}  // namespace

void buildAchievementsPage(MainMenuParts& parts) {
    Object& page = panel(*parts.canvas, "achievementsPanel", colors::page);
    label(page, "Title", At::Top, {0, -50}, {1200, 110}, "ACHIEVEMENTS", 84, colors::gold);
    backToMainPageButton(parts, page);
    label(page, "Classic", At::Top, {-440, -165}, {820, 60}, "CLASSIC", 44, colors::white);
    label(page, "City", At::Top, {440, -165}, {820, 60}, "CITY", 44, colors::white);

    // Built inactive, so the manager wakes and checks its entries when the page opens.
    auto& manager = page.addComponent<MyAchievementManager>();
    for (int i = 0; i < static_cast<int>(kAchievementGoals.size()); ++i) {
        // Even indices go left and odd ones right, so goals must alternate Classic and City to
        // match the column headings. Entry 5 lands at x 440 and y 230 - 2 * 160 = -90.
        Vec2 at{i % 2 == 0 ? -440.0f : 440.0f, 230.0f - (i / 2) * 160.0f};
        manager.AchievementButton.push_back(&entry(page, manager, i, at));
    }
    parts.achievementsPanel = &page;
}
