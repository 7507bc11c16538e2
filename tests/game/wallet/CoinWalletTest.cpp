#include "game/wallet/CoinWallet.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/io/PlayerPrefs.h"
#include "tests/support/GameHarness.h"

namespace cat {
namespace {

using eng::PlayerPrefs;

TEST(CoinWallet, ReadsTheDefaultOnlyWhileNothingIsStored) {
    eng::test::GameHarness h;
    EXPECT_EQ(CoinWallet::Coins(), 200);
    EXPECT_EQ(CoinWallet::Coins(0), 0) << "each game chooses its own starting value";
    EXPECT_FALSE(PlayerPrefs::HasKey("GameCoins")) << "reading stores nothing";
    CoinWallet::Set(0);
    EXPECT_EQ(CoinWallet::Coins(), 0) << "a spent wallet is not refilled by the default";
    PlayerPrefs::SetInt("GameCoins", -40);  // written by an older build
    EXPECT_EQ(CoinWallet::Coins(), 0);
}

TEST(CoinWallet, StaysBetweenZeroAndTheLargestInt) {
    struct Case {
        const char* what;
        int start;
        int (*change)();
        int expected;
    };
    const Case cases[] = {
        {"an ordinary reward", 200, [] { return CoinWallet::Add(50); }, 250},
        {"an ordinary price", 200, [] { return CoinWallet::Remove(150); }, 50},
        {"the exact balance", 30, [] { return CoinWallet::Remove(30); }, 0},
        {"a price above the balance", 30, [] { return CoinWallet::Remove(31); }, 0},
        {"a negative reward", 30, [] { return CoinWallet::Add(-500); }, 0},
        {"the largest price", 30, [] { return CoinWallet::Remove(INT_MAX); }, 0},
        {"the smallest reward", 30, [] { return CoinWallet::Add(INT_MIN); }, 0},
        {"a negative price gives", 30, [] { return CoinWallet::Remove(-5); }, 35},
        {"one past the largest", INT_MAX, [] { return CoinWallet::Add(1); }, INT_MAX},
        {"the largest reward on a full wallet", INT_MAX, [] { return CoinWallet::Add(INT_MAX); }, INT_MAX},
        {"up to the largest exactly", INT_MAX - 10, [] { return CoinWallet::Add(10); }, INT_MAX},
        {"a negative price on a full wallet", INT_MAX, [] { return CoinWallet::Remove(INT_MIN); }, INT_MAX},
        {"a set below zero", 30, [] { return CoinWallet::Set(-1); }, 0},
    };
    for (const Case& c : cases) {
        eng::test::GameHarness h;
        PlayerPrefs::SetInt("GameCoins", c.start);
        EXPECT_EQ(c.change(), c.expected) << c.what;
        EXPECT_EQ(PlayerPrefs::GetInt("GameCoins", -1), c.expected) << c.what << ": stored at once";
    }
}

}  // namespace
}  // namespace cat
