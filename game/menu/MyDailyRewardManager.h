#pragma once
// The daily-reward page. A ladder of play days decides which of the eight reward
// buttons may be pressed: the first visit offers button 0; a visit one to six days
// after the last goes a rung up (rung r offers button r, rung 7 repeats button 7); a
// week or more away starts the ladder again with nothing that day. A pressed button
// pays its own coins once and turns itself off. "DailyCheck" means today's reward was
// collected; the reward offered today stays offered until it is. Today comes from the
// device; dates are stored as "YYYY-MM-DD".
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class MyDailyRewardManager : public engine::Component {
public:
    std::string sDate;  // today, "YYYY-MM-DD", taken from the device when the page starts
    engine::Text* coinText = nullptr;
    std::vector<int> rewardCoin;  // coins of each reward button, by its number
    std::vector<engine::Button*> rewardButton;
    int coin = 0;  // the balance after the last payout

    void start() override;

    // One step of the ladder (run by start on a new day).
    void DailyCheck();
    // The handler of reward button `count`; a number outside the list pays nothing.
    void Reward(int count);

private:
    // Records `button` as today's offer (-1: none) and turns it on.
    void offer(int button);
    void enable(int button);
    void showCoins();
};
