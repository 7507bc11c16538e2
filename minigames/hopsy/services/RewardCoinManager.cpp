#include "minigames/hopsy/services/RewardCoinManager.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "minigames/hopsy/services/CoinManager.h"
#include "minigames/hopsy/services/ServicesManager.h"
#include "minigames/hopsy/services/SoundManager.h"

namespace Tidewell {

void RewardCoinManager::RewardTotalCoins(int amount, float delay) {
    StartCoroutine(CRCount(Purse::Total, amount, delay, true, false));
}

void RewardCoinManager::RemoveTotalCoins(float delay, int amount) {
    StartCoroutine(CRCount(Purse::Total, -amount, delay, false, false));
}

void RewardCoinManager::RewardCollectedCoins(int amount, float delay) {
    StartCoroutine(CRCount(Purse::Collected, amount, delay, true, false));
}

void RewardCoinManager::RemoveCollectedCoins(float delay) {
    // The amount of 0 is ignored here, because toZero fixes the end value.
    StartCoroutine(CRCount(Purse::Collected, 0, delay, false, true));
}

int RewardCoinManager::Read(CoinManager& coins, Purse purse) {
    return purse == Purse::Total ? coins.TotalCoins() : coins.CollectedCoins();
}

void RewardCoinManager::Write(CoinManager& coins, Purse purse, int value) {
    if (purse == Purse::Total)
        coins.SetTotalCoins(value);
    else
        coins.SetCollectedCoins(value);
}

// The count adds its eased steps to whatever the purse holds, and ends on its full amount (the
// eased last step could otherwise truncate one coin short).
eng::Co RewardCoinManager::CRCount(Purse purse, int amount, float delay, bool playSound, bool toZero) {
    auto* services = ServicesManager::Instance.get();
    if (playSound && services && services->SoundManager())
        services->SoundManager()->PlayOneSound(services->SoundManager()->rewarded);
    const bool wallet = purse == Purse::Total;
    if (wallet) m_pendingTotal += amount;
    co_await eng::Wait::Seconds(delay);
    services = ServicesManager::Instance.get();
    CoinManager* coins = services ? services->CoinManager() : nullptr;
    if (!coins) co_return;
    const int delta = toZero ? -Read(*coins, purse) : amount;
    int applied = 0;
    auto apply = [&](int step) {
        Write(*coins, purse, Read(*coins, purse) + (step - applied));
        if (wallet) m_pendingTotal -= step - applied;
        applied = step;
    };
    float t = 0;
    while (t < kCountTime) {
        t += eng::Time::deltaTime();
        float u = t / kCountTime;
        float f = eng::Mathf::Clamp01(u * (2.0f - u));
        apply(static_cast<int>(f * static_cast<float>(delta)));
        co_await eng::Wait::NextFrame();
    }
    apply(delta);
}

}  // namespace Tidewell
