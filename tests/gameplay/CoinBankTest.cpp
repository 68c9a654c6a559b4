// The coin balance: credits saturate at the cap, a stored value outside the range reads
// clamped, and a purchase the balance does not cover takes nothing.
#include "game/state/CoinBank.h"

#include <climits>

#include "game/state/Keys.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Prefs;
using CoinBankTest = testing_support::EngineFixture;

TEST_F(CoinBankTest, CreditsSaturateAndStoredValuesReadClamped) {
    struct Case {
        const char* what;
        int stored;
        int credit;
        int after;
    } cases[] = {
        {"plain credit", 100, 33, 133},
        {"credit up to the cap", coin_bank::kMaxCoins - 5, 10, coin_bank::kMaxCoins},
        {"credit at the largest int", INT_MAX, INT_MAX, coin_bank::kMaxCoins},
        {"negative stored balance reads as 0", -50, 10, 10},
        {"negative credit is ignored", 100, -40, 100},
    };
    for (auto c : cases) {
        Prefs::setInt(keys::Coins, c.stored);
        EXPECT_EQ(coin_bank::credit(c.credit), c.after) << c.what;
        EXPECT_EQ(Prefs::getInt(keys::Coins), c.after) << c.what;
    }
}

TEST_F(CoinBankTest, SpendTakesThePriceOnlyWhenTheBalanceCoversIt) {
    Prefs::setInt(keys::Coins, 500);
    EXPECT_FALSE(coin_bank::spend(501));
    EXPECT_EQ(coin_bank::balance(), 500);
    EXPECT_FALSE(coin_bank::spend(-1));
    EXPECT_TRUE(coin_bank::spend(500));
    EXPECT_EQ(coin_bank::balance(), 0);
}

}  // namespace
