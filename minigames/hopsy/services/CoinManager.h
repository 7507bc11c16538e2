#pragma once
// The app's one coin wallet (cat::CoinWallet, shared with the cat game and the other mini-game)
// seen from this game, and the coins picked up in the current attempt (kept in memory only).
#include "engine/scene/Component.h"

namespace Tidewell {

class CoinManager : public eng::Behaviour {
    PAW_COMPONENT_AS(CoinManager, "Tidewell.CoinManager")

    int32_t initialCoins = 0;  // the wallet's value while nothing is stored

    void VisitFields(eng::FieldVisitor& f) override {
        f("initialCoins", initialCoins);
        f("CollectedCoins", m_collectedCoins);  // the attempt's coins, for the inspector
    }

    int TotalCoins() const;
    void TotalCoins(int value);
    int CollectedCoins() const { return m_collectedCoins; }
    void CollectedCoins(int value) { m_collectedCoins = value; }

    void AddTotalCoins(int amount);
    void RemoveTotalCoins(int amount);
    void SetTotalCoins(int amount);
    void AddCollectedCoins(int amount) { m_collectedCoins += amount; }
    void RemoveCollectedCoins(int amount) { m_collectedCoins -= amount; }
    void SetCollectedCoins(int amount) { m_collectedCoins = amount; }
    void ResetCollectedCoins() { m_collectedCoins = 0; }

private:
    int m_collectedCoins = 0;
};

}  // namespace Tidewell
