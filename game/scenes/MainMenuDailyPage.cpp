/*
 * Builds the daily reward page: a grid of eight tiles, one per amount in kRewardCoins, and a
 * status line under the title. Each tile passes its zero-based day to the reward manager, which
 * also receives the buttons and the amounts in two lists filled side by side, so one index fits
 * both. The status line takes its words from those same buttons and a saved flag.
 */
#include "engine/core/Engine.h"
#include "game/menu/MyDailyRewardManager.h"
#include "game/scenes/MainMenuLiveText.h"
#include "game/scenes/MainMenuMetaPages.h"
#include "game/scenes/MainMenuPages.h"
#include "game/scenes/MainMenuParts.h"
#include "game/scenes/UiKit.h"
#include "game/state/Keys.h"

using namespace engine;
using namespace ui_kit;

namespace {

const Color kDay = Color::rgb8(46, 120, 210);
const int kRewardCoins[] = {50, 100, 150, 200, 250, 300, 400, 500};

// What the page says under its title: whether today's reward waits, or when to return.
std::string dailyStatus(const MyDailyRewardManager& daily) {
    // A tile that can be tapped decides first; the saved flag is read only when none can, to tell
    // a day already collected from one still to wait for.
    for (const Button* b : daily.rewardButton) {
        if (b->interactable()) return "Your reward for today is ready: tap it to collect it.";
    }
    if (Prefs::getInt(keys::DailyCheck) == 1)
        return "Collected for today. Come back tomorrow for the next one!";
    return "Come back tomorrow for your next reward.";
}

}  // namespace

void buildDailyRewardPage(MainMenuParts& parts) {
    Object& page = panel(*parts.canvas, "dailyRewardPanel", colors::page);
    label(page, "Title", At::Top, {0, -50}, {1200, 110}, "DAILY REWARD", 84, colors::gold);
    backToMainPageButton(parts, page);
    auto& daily = page.addComponent<MyDailyRewardManager>();

    const Vec2 size{360, 300}, gap{40, 40};
    const int columns = 4;
    int day = 0;
    for (int coins : kRewardCoins) {
        // Dividing by 2.0f keeps the half that centres four columns: x runs -600, -200, 200, 600.
        // Day index 5 is column 1, row 1, so it sits at x -200 and y 60 - 340 = -280.
        Vec2 at{(day % columns - (columns - 1) / 2.0f) * (size.x + gap.x),
                60 - (day / columns) * (size.y + gap.y)};
        Button& tile =
            button(page, "Day" + std::to_string(day + 1), At::Center, at, size, "", kDay);
        Object& o = tile.object();
        label(o, "Day", At::Top, {0, -20}, {340, 70}, "DAY " + std::to_string(day + 1), 52,
              colors::white);
        image(o, "Picture", At::Center, {0, 0}, {120, 120}, colors::white,
              day == 7 ? "gift" : "coin")
            .raycastTarget = false;
        label(o, "Amount", At::Bottom, {0, 20}, {340, 70}, "+" + std::to_string(coins), 52,
              colors::gold);
        tile.setInteractable(false);  // the ladder turns on the day it offers
        // day is captured by value because the loop goes on to change it.
        tile.onClick.add([&daily, day] { daily.Reward(day); });
        daily.rewardButton.push_back(&tile);
        daily.rewardCoin.push_back(coins);
        ++day;
    }

    Text& status = label(page, "Status", At::Top, {0, -170}, {1700, 60}, "", 40, colors::white);
    auto& live = status.object().addComponent<MainMenuLiveText>();
    live.label = &status;
    live.source = [&daily] { return dailyStatus(daily); };
    parts.dailyRewardPanel = &page;
}
