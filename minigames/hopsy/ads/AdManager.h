#pragma once
// The hopping game's ad scheduler: a banner when it starts, interstitials on every n-th entry
// into a game state (one counter per rule, built once and kept across levels), and rewarded
// videos from the first listed network that has one ready. A rewarded video's end is recorded
// in isCalledback / isRewarded; the services holder applies it on the next frame.
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "minigames/hopsy/ads/BannerAdType.h"
#include "minigames/hopsy/ads/InterstitialAdConfig.h"
#include "minigames/hopsy/ads/RewardedAdType.h"

namespace Tidewell {

class KestoController;
class LumoAdController;

class AdManager : public eng::Behaviour {
    PAW_COMPONENT_AS(AdManager, "Tidewell.AdManager")
    BannerAdType bannerAdType = BannerAdType::NONE;
    float showingBannerAdDelay = 0.5f;
    std::vector<InterstitialAdConfig> listShowInterstitialAdConfig;
    float showingRewardedVideoAdDelay = 0.2f;
    std::vector<RewardedAdType> listRewardedAdType;
    int32_t minRewardedCoins = 100;
    int32_t maxRewardedCoins = 150;
    float rewardDelay = 0.2f;
    eng::Ref<KestoController> kestoController;
    eng::Ref<LumoAdController> lumoAdController;

    std::vector<int32_t> listShowAdCount;
    RewardedAdType readyAdType = RewardedAdType::LUMO;
    bool isCalledback = false;
    bool isRewarded = false;

    void VisitFields(eng::FieldVisitor& f) override;

    bool IsRewardedVideoAdReady();
    void ShowRewardedVideoAd();
    // The height of the game's banner at the foot of the screen, in pixels (0 without one).
    float BottomBannerHeightInPixels() const;
    void OnRewardedVideoClosed(bool isFinishedVideo);
    void GameManager_GameStateChanged(IngameState state);

protected:
    void OnEnable() override;
    void Start() override;

private:
    bool ShowInterstitialFrom(const InterstitialAdConfig& rule);
};

}  // namespace Tidewell
