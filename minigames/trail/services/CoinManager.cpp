#include "minigames/trail/services/CoinManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceSlot.h"
#include "game/wallet/CoinWallet.h"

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

void CoinManager::Reset() { coins = cat::CoinWallet::Coins(initialCoins); }

void CoinManager::Show(int value) {
    coins = value;
    CoinsUpdated.Raise(coins);
}

void CoinManager::AddCoins(int amount) { Show(cat::CoinWallet::Add(amount, initialCoins)); }

void CoinManager::RemoveCoins(int amount) { Show(cat::CoinWallet::Remove(amount, initialCoins)); }

}  // namespace Brooktail
