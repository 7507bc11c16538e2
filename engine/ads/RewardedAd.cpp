/*
 * Loads rewarded ads through the shared full-screen base and passes on the scripted reward when
 * the base runs the callback given to ShowFullScreen. Reward and grant flag are fixed from the
 * script when the ad is built.
 */
#include "engine/ads/RewardedAd.h"

#include "engine/ads/SimulatedAdNetworks.h"
#include "engine/core/NumberText.h"

namespace eng::ads {

namespace {
constexpr const char* kKind = "rewarded";
}

// The script is copied into the base rather than moved, because the base is initialised first and
// the members after it still read the script.
RewardedAd::RewardedAd(std::string adUnitId, AdKindScript script)
    : FullScreenAd(kKind, std::move(adUnitId), script), m_reward{script.rewardType, script.rewardAmount},
      m_grants(script.grantsReward) {}

void RewardedAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
    const AdKindScript script = SimulatedAdNetworks::Current().script().rewarded;
    AnswerLoad(
        kKind, adUnitId, script, [adUnitId, script] { return std::make_shared<RewardedAd>(adUnitId, script); },
        [callback = std::move(callback)](std::shared_ptr<FullScreenAd> ad, const AdError* error) {
            if (callback) callback(std::static_pointer_cast<RewardedAd>(ad), error);
        });
}

void RewardedAd::Show(std::function<void(const Reward&)> onUserEarnedReward) {
    // A weak pointer keeps the stored callback from owning the ad, which would otherwise keep
    // itself alive. If the ad is gone by then, no reward is given.
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    ShowFullScreen([weak, onUserEarnedReward = std::move(onUserEarnedReward)] {
        auto self = std::static_pointer_cast<RewardedAd>(weak.lock());
        if (!self || !self->m_grants) return;
        SimulatedAdNetworks::Report(self->Name() + ": reward " + NumberText::Shortest(self->m_reward.amount) + " " +
                                    self->m_reward.type);
        if (onUserEarnedReward) onUserEarnedReward(self->m_reward);
    });
}

}  // namespace eng::ads
