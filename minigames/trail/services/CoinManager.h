#pragma once
// This game's view of the app's one coin wallet (cat::CoinWallet, shared with the cat game and
// the other mini-game; 200 while nothing is stored). Every change is written at once; the
// balance never goes below zero nor past the largest int. A single instance that survives scene
// loads.
#include "engine/core/Event.h"
#include "engine/core/Statics.h"
#include "engine/scene/Component.h"

namespace Brooktail {

class CoinManager : public eng::Behaviour {
    PAW_COMPONENT(CoinManager)

    static inline eng::Ref<CoinManager> Instance;
    static inline eng::Event<int> CoinsUpdated;

    int32_t initialCoins = 200;
    int32_t coins = 0;

    void VisitFields(eng::FieldVisitor& f) override;
    int Coins() const { return coins; }
    void Reset();
    void AddCoins(int amount);
    // Takes at most what there is: the balance stops at zero.
    void RemoveCoins(int amount);

    static void ResetStatics();
    static inline eng::StaticsRegistration s_statics{&CoinManager::ResetStatics};  // every new App calls it

protected:
    void Awake() override;
    void Start() override { Reset(); }
    void OnDestroy() override;

private:
    void Show(int value);
};

}  // namespace Brooktail
