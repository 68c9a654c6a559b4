#pragma once
// The coins a new player starts with. They are credited once per saved game, at
// start-up before any scene, while the balance was never written: a first level won
// before the menu was ever opened adds to them, and earned coins are never replaced.
namespace start_balance {

inline constexpr int kCoins = 1000;

// Credits `coins` when the saved game holds no balance yet; true when it did.
bool grant(int coins = kCoins);

}  // namespace start_balance
