/*
 * Holds the balance in memory and in PlayerPrefs together. Adding and removing both pass through
 * Store, which clamps, saves and then raises CoinsUpdated; Reset goes the other way and loads the
 * stored balance without raising the event.
 */
#include "minigames/trail/services/CoinManager.h"

#include <algorithm>

#include "engine/io/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceSlot.h"

namespace Brooktail {

void CoinManager::VisitFields(eng::FieldVisitor& f) {
    f("initialCoins", initialCoins);
    f("coins", coins);
}

void CoinManager::ResetStatics() {
    Instance = nullptr;
    CoinsUpdated.Clear();
    CoinsUpdated.Subscribe([](int) {});
}

void CoinManager::Awake() {
    if (!eng::InstanceSlot::KeepFirst(Instance, this)) return;
    Reset();
}

void CoinManager::OnDestroy() {
    eng::InstanceSlot::Release(Instance, this);
}

void CoinManager::Reset() { coins = std::max(0, eng::PlayerPrefs::GetInt(kCoinsKey, initialCoins)); }

void CoinManager::Store(int value) {
    // With 30 coins, removing 50 gives -20, so 0 is kept, saved and raised.
    coins = std::max(0, value);
    eng::PlayerPrefs::SetInt(kCoinsKey, coins);
    CoinsUpdated.Raise(coins);
}

void CoinManager::AddCoins(int amount) { Store(coins + amount); }

void CoinManager::RemoveCoins(int amount) { Store(coins - amount); }

}  // namespace Brooktail
