/*
 * Grants the starting coins only while the balance key is absent, so a player who has spent
 * everything down to 0 gets no second grant.
 */
#include "game/state/StartBalance.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/state/CoinBank.h"
#include "game/state/Keys.h"

namespace start_balance {

bool grant(int coins) {
    if (engine::Prefs::hasKey(keys::Coins)) return false;
    coin_bank::credit(coins);
    engine::Log::debug("a new saved game: " + std::to_string(coins) + " coins to start with");
    return true;
}

}  // namespace start_balance
