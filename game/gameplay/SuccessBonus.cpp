/*
 * Runs one payout in steps that depend on each other: taking the offer freezes the needle and
 * reads the amount, the reward callback enables the needle's box, and the trigger contact that
 * follows names the zone to multiply by. The box is switched off at the first valid zone, and
 * paid_ guards the credit as well.
 */
#include "game/gameplay/SuccessBonus.h"

#include <algorithm>
#include <charconv>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/BoxCollider2D.h"
#include "game/gameplay/AdRequests.h"
#include "game/gameplay/DrivingRun.h"
#include "game/state/CoinBank.h"

using namespace engine;

namespace {

// The multiplier a zone stands for; 0 for any other name.
int multiplierOf(std::string_view zone) {
    if (zone == "2x") return 2;
    if (zone == "3x") return 3;
    if (zone == "4x") return 4;
    if (zone == "5x") return 5;
    return 0;
}

// A decimal integer, surrounding spaces allowed; 0 for anything else.
int parseAmount(std::string_view text) {
    // Trims both ends and a plus sign first, because from_chars accepts neither leading spaces nor
    // a plus. The whole remainder must be a number: " +250 " gives 250, while "250 coins" or a
    // value too large for int gives 0.
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

const Operations& SuccessBonus::operations() const {
    static const auto ops = Operations::of<SuccessBonus>({
        {"watchVideoForSuccessBonus", &SuccessBonus::watchVideoForSuccessBonus},
        {"GiveRewardSuccessBonus", &SuccessBonus::GiveRewardSuccessBonus},
    });
    return ops;
}

void SuccessBonus::watchVideoForSuccessBonus() {
    if (auto* needle = object().getComponent<Animator>()) needle->setEnabled(false);
    if (watchVideoBtn) watchVideoBtn->setInteractable(false);
    // Read before GiveReward replaces the text, since a line such as "300 * 4 = 1200" would parse
    // as 0.
    score = textMeshProUGUI ? parseAmount(textMeshProUGUI->text) : 0;
    Log::debug(std::to_string(score));
    ad_requests::offerReward(RewardAction::of(*this, &SuccessBonus::GiveRewardSuccessBonus));
}

void SuccessBonus::GiveRewardSuccessBonus() {
    if (auto* box = object().getComponent<BoxCollider2D>()) box->setEnabled(true);
}

void SuccessBonus::onTriggerEnter2D(Object& other) {
    if (multiplierOf(other.name) == 0 || object().name != "Arrow") return;
    if (auto* box = object().getComponent<BoxCollider2D>()) box->setEnabled(false);
    GiveReward(other.name);
}

void SuccessBonus::GiveReward(const std::string& zone) {
    Log::debug(zone);
    int m = multiplierOf(zone);
    if (m == 0 || !textMeshProUGUI || paid_) return;
    paid_ = true;
    // Multiplied in 64 bits so that a large score cannot overflow int before the cap applies.
    const int total = static_cast<int>(std::min<long long>(static_cast<long long>(score) * m, coin_bank::kMaxCoins));
    textMeshProUGUI->text = std::to_string(score) + " * " + std::to_string(m) + " = " + std::to_string(total);
    const int balance = coin_bank::credit(total);
    if (DrivingRun* run = DrivingRun::ofStoredMode()) run->showBalance(balance);
}
