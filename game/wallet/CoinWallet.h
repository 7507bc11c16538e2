#pragma once
// The one coin balance of the whole app: the cat game and both mini-games read and change it
// here, under one stored key, so a coin earned anywhere can be spent anywhere. Every change is
// written to the player store at once. The balance never goes below zero nor past the largest
// int: a reward too big saturates, a price too big empties the wallet. Static members only.
namespace cat {

class CoinWallet {
public:
    // The balance a fresh player starts with in the cat game.
    static constexpr int DefaultCoins = 200;

    // The stored balance, or whenMissing while nothing is stored (each game's designers choose
    // their own starting value); a stored negative value reads as zero.
    static int Coins(int whenMissing = DefaultCoins);
    // Adds amount (a negative amount takes coins away) and returns the new, bounded balance.
    static int Add(int amount, int whenMissing = DefaultCoins);
    // Takes amount away, at most what there is; returns the new balance.
    static int Remove(int amount, int whenMissing = DefaultCoins);
    // Stores value, bounded to zero and up.
    static int Set(int value);
};

}  // namespace cat
