#pragma once
// Animated coin changes: the wallet or the attempt's coins count up (or down) over half a second
// with an ease-out, after a delay. Each count adds its own steps to the purse, so counts that
// overlap (a purchase while a reward still counts up) all arrive in full.
#include "engine/scene/Component.h"

namespace Tidewell {

class CoinManager;

class RewardCoinManager : public eng::Behaviour {
    PAW_COMPONENT(RewardCoinManager)
    static constexpr float kCountTime = 0.5f;

    void RewardTotalCoins(int amount, float delay);
    void RemoveTotalCoins(float delay, int amount);
    void RewardCollectedCoins(int amount, float delay);
    void RemoveCollectedCoins(float delay);
    // What the running and waiting counts will still add to the wallet (negative for removals).
    int PendingTotalCoins() const { return m_pendingTotal; }

private:
    enum class Purse { Total, Collected };
    eng::Co CRCount(Purse purse, int amount, float delay, bool playSound, bool toZero);
    static int Read(CoinManager& coins, Purse purse);
    static void Write(CoinManager& coins, Purse purse, int value);
    int m_pendingTotal = 0;
};

}  // namespace Tidewell
