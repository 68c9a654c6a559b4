/*
 * Compares the device's date with the stored one when the page starts and decides which reward
 * button to turn on. On a changed date start runs DailyCheck, which moves the ladder and records
 * the offer; otherwise it turns an uncollected offer on again. Reward pays and clears the offer.
 * The date, rung, offer and collected flag are kept in Prefs, so the page can be reopened without
 * losing its place.
 */
#include "game/menu/MyDailyRewardManager.h"

#include <optional>

#include "engine/core/CalendarDate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/state/CoinBank.h"
#include "game/state/Keys.h"

using namespace engine;

namespace {

constexpr int kNoOffer = -1;
constexpr int kTopRung = 7;
constexpr int kDaysToKeepTheLadder = 6;

}  // namespace

void MyDailyRewardManager::start() {
    sDate = isoDate(object().engine().device().today());
    showCoins();
    if (Prefs::getString(keys::PlayDateOld) != sDate) {
        Prefs::transaction([this] {
            // A reward collected on another day does not count for today.
            if (Prefs::getInt(keys::DailyCheck) != 0) Prefs::setInt(keys::DailyCheck, 0);
            DailyCheck();
        });
    } else if (Prefs::getInt(keys::DailyCheck) != 1) {
        // Offered earlier today and not collected yet: it stays on offer.
        enable(Prefs::getInt(keys::DailyOffer, kNoOffer));
    }
}

void MyDailyRewardManager::DailyCheck() {
    const std::string stored = Prefs::getString(keys::PlayDateOld);
    const std::optional<CalendarDate> last = parseIsoDate(stored);
    const std::optional<CalendarDate> today = parseIsoDate(sDate);
    if (!today) return;
    if (!stored.empty() && !last) {
        Log::warning("the stored play date \"" + stored +
                     "\" is not a date YYYY-MM-DD; the daily rewards start again");
    }
    Prefs::transaction([&] {
        // Both an empty date and an unreadable one land here, so either starts the ladder at
        // button 0.
        if (!last) {
            Log::debug("First Game First Reward");
            Prefs::setString(keys::PlayDateOld, sDate);
            Prefs::setInt(keys::PlayGameCount, 1);
            offer(0);
            return;
        }
        const int days = daysBetween(*last, *today);
        if (days <= 0) return;  // the same day, or the clock went back: nothing changes
        Prefs::setString(keys::PlayDateOld, sDate);
        // Last visit on the 1st: the 7th is 6 days on and keeps the ladder, the 8th is 7 days on
        // and resets it. The rung is then 1, so a visit the day after offers button 1.
        if (days > kDaysToKeepTheLadder) {
            Prefs::setInt(keys::PlayGameCount, 1);
            offer(kNoOffer);
            return;
        }
        const int rung = Prefs::getInt(keys::PlayGameCount);
        // Rung 3 offers button 3 and stores 4; rung 6 stores 7. Rung 7 offers button 7 and stores
        // nothing, so the ladder stays there. A value outside 1 to 7 offers nothing.
        if (rung >= 1 && rung < kTopRung) {
            offer(rung);
            Prefs::setInt(keys::PlayGameCount, rung + 1);
        } else {
            offer(rung == kTopRung ? kTopRung : kNoOffer);
        }
        Log::debug("Other Days");
    });
}

void MyDailyRewardManager::Reward(int count) {
    if (count < 0 || count >= static_cast<int>(rewardCoin.size())) {
        Log::warning("there is no daily reward number " + std::to_string(count));
        return;
    }
    int paid = 0;
    bool stored = Prefs::transaction([&] {
        // The result waits in paid and reaches coin only after the commit, so a refused store
        // leaves the field and the text as they were.
        paid = coin_bank::credit(rewardCoin[count]);
        Prefs::setInt(keys::DailyCheck, 1);
        Prefs::setInt(keys::DailyOffer, kNoOffer);
    });
    if (!stored) return;  // nothing was paid; the button stays on
    coin = paid;
    showCoins();
    if (count < static_cast<int>(rewardButton.size()) && rewardButton[count]) {
        rewardButton[count]->setInteractable(false);
    }
}

void MyDailyRewardManager::offer(int button) {
    Prefs::setInt(keys::DailyOffer, button);
    enable(button);
}

void MyDailyRewardManager::enable(int button) {
    // kNoOffer is -1 and fails the lower bound, so having no offer needs no branch of its own.
    if (button >= 0 && button < static_cast<int>(rewardButton.size()) && rewardButton[button]) {
        rewardButton[button]->setInteractable(true);
    }
}

void MyDailyRewardManager::showCoins() {
    if (coinText) coinText->text = std::to_string(coin_bank::balance());
}
