#include "minigames/hopsy/services/CoinManager.h"

#include "game/wallet/CoinWallet.h"

namespace Tidewell {

int CoinManager::TotalCoins() const { return cat::CoinWallet::Coins(initialCoins); }

void CoinManager::TotalCoins(int value) { cat::CoinWallet::Set(value); }

void CoinManager::AddTotalCoins(int amount) { cat::CoinWallet::Add(amount, initialCoins); }

void CoinManager::RemoveTotalCoins(int amount) { cat::CoinWallet::Remove(amount, initialCoins); }

void CoinManager::SetTotalCoins(int amount) { TotalCoins(amount); }

}  // namespace Tidewell
