#include "game/wallet/CoinWallet.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/io/PlayerPrefs.h"

namespace cat {
namespace {

constexpr const char* kCoinsKey = "GameCoins";

int Bounded(int64_t total) {
    return static_cast<int>(std::clamp<int64_t>(total, 0, std::numeric_limits<int>::max()));
}

}  // namespace

int CoinWallet::Coins(int whenMissing) { return std::max(0, eng::PlayerPrefs::GetInt(kCoinsKey, whenMissing)); }

int CoinWallet::Add(int amount, int whenMissing) {
    // Wide arithmetic, so that a huge reward cannot wrap the balance negative.
    return Set(Bounded(static_cast<int64_t>(Coins(whenMissing)) + amount));
}

int CoinWallet::Remove(int amount, int whenMissing) {
    return Set(Bounded(static_cast<int64_t>(Coins(whenMissing)) - amount));
}

int CoinWallet::Set(int value) {
    int bounded = std::max(0, value);
    eng::PlayerPrefs::SetInt(kCoinsKey, bounded);
    return bounded;
}

}  // namespace cat
