#pragma once
// Animated coin changes: the wallet or the attempt's coins count up (or down) over half a second
// with an ease-out, after a delay.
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

private:
    enum class Purse { Total, Collected };
    eng::Co CRCount(Purse purse, int amount, float delay, bool playSound, bool toZero);
    static int Read(CoinManager& coins, Purse purse);
    static void Write(CoinManager& coins, Purse purse, int value);
};

}  // namespace Tidewell
