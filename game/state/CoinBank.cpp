/*
 * Reads the stored coins through one clamp, so payments and purchases start from a valid balance.
 */
#include "game/state/CoinBank.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/state/Keys.h"

namespace coin_bank {

int balance() { return std::clamp(engine::Prefs::getInt(keys::Coins), 0, kMaxCoins); }

int credit(int amount) {
    const int now = balance();
    // Comparing with the room left avoids overflow: at 999,999,990 a credit of 20 exceeds the 9
    // left and yields the cap.
    const int next = amount <= 0 ? now : (amount >= kMaxCoins - now ? kMaxCoins : now + amount);
    engine::Prefs::setInt(keys::Coins, next);
    return next;
}

bool spend(int price) {
    const int now = balance();
    if (price < 0 || now < price) return false;
    engine::Prefs::setInt(keys::Coins, now - price);
    return true;
}

}  // namespace coin_bank
