/*
 * Keeps the wallet in PlayerPrefs, with each write passing through the total setter and its clamp
 * to 0..INT32_MAX.
 */
#include "minigames/hopsy/services/CoinManager.h"

#include <algorithm>
#include <cstdint>

#include "engine/io/PlayerPrefs.h"

namespace Tidewell {
namespace {

int Bounded(int64_t total) { return static_cast<int>(std::clamp<int64_t>(total, 0, INT32_MAX)); }

}  // namespace

int CoinManager::TotalCoins() const { return eng::PlayerPrefs::GetInt(PPK_TOTALCOINS, initialCoins); }

void CoinManager::TotalCoins(int value) { eng::PlayerPrefs::SetInt(PPK_TOTALCOINS, Bounded(value)); }

// The sum is formed in 64 bits, since an int addition could overflow before Bounded sees it.
void CoinManager::AddTotalCoins(int amount) { TotalCoins(Bounded(static_cast<int64_t>(TotalCoins()) + amount)); }

void CoinManager::RemoveTotalCoins(int amount) {
    TotalCoins(Bounded(static_cast<int64_t>(TotalCoins()) - amount));
}

void CoinManager::SetTotalCoins(int amount) { TotalCoins(amount); }

}  // namespace Tidewell
