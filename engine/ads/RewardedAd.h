#pragma once
// A rewarded ad of the primary network: like an interstitial, and watched to the end it grants
// its reward through the callback given to Show (before the closed event).
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/FullScreenAd.h"
#include "engine/ads/Reward.h"

namespace eng::ads {

class RewardedAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, const AdError* error)>;
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    void Show(std::function<void(const Reward&)> onUserEarnedReward);
    Reward GetRewardItem() const { return m_reward; }

    RewardedAd(std::string adUnitId, AdKindScript script);

private:
    Reward m_reward;
    bool m_grants = true;
};

}  // namespace eng::ads
