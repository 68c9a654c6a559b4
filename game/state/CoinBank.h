#pragma once
// The coin balance ("Coins"), the one way the game reads, pays and spends it. The
// balance never leaves 0..kMaxCoins: a credit that would pass the cap stops at it, so
// no amount a level, an ad or a hand-edited saved game brings can wrap it negative.
#include <string_view>

namespace coin_bank {

inline constexpr int kMaxCoins = 999'999'999;

// The stored balance, clamped into 0..kMaxCoins.
int balance();
// Adds `amount` (negative amounts are ignored), saturating at kMaxCoins; returns the
// new balance. Inside a Prefs::transaction it joins that commit.
int credit(int amount);
// Takes `price` when the balance covers it; false, and nothing taken, otherwise.
bool spend(int price);

}  // namespace coin_bank
