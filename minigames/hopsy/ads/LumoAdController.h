#pragma once
// The hopping game's adapter to the video ad network: its banner (asked for again every 5 s
// until one has loaded), the non-rewarded placement as an interstitial and the rewarded
// placement. Readiness comes from the cat game's ad manager; this object listens to its shows.
// A rewarded video watched to the end marks the mini-game's ad manager called back and
// rewarded; a skipped or failed one reports nothing. Game time stands still while a video shows.
#include <string>

#include "engine/ads/VideoAdShowListener.h"
#include "engine/scene/Component.h"

namespace Tidewell {

class LumoAdController : public eng::Behaviour, public eng::ads::VideoAdShowListener {
    PAW_COMPONENT(LumoAdController)
    static constexpr float kBannerRetry = 5.0f;

    std::string bannerAdPlacementID = "banner";
    std::string videoAdPlacementID = "pawvellaVideo";
    std::string rewardedVideoAdPlacementID = "pawvella";
    int32_t bannerPosition = 4;  // 0..2 along the top, 3..5 along the bottom; 4 bottom centre
    bool ShowLumoReward = false;

    void VisitFields(eng::FieldVisitor& f) override;

    void ShowBanner(float delay);
    void HideBanner(bool destroyBanner);
    // The height of this network's banner at the foot of the screen, in pixels (0 without one).
    float BottomBannerHeightInPixels() const;
    bool IsInterstitialReady() const;
    void ShowInterstitial(float delay);
    bool IsRewardedVideoReady() const;
    void ShowRewardedVideo(float delay);

    void OnLumoAdsShowFailure(const std::string& placementId, eng::ads::VideoAdShowError error,
                              const std::string& message) override;
    void OnLumoAdsShowStart(const std::string& placementId) override;
    void OnLumoAdsShowClick(const std::string& placementId) override;
    void OnLumoAdsShowComplete(const std::string& placementId, eng::ads::VideoAdShowCompletion completion) override;

protected:
    void OnDestroy() override;

private:
    void PauseGame();
    void ResumeGame();
    eng::Co CRShowBanner(float delay);
    eng::Co CRShowInterstitial(float delay);
    eng::Co CRShowRewardedVideo(float delay);
    static void Reload(const std::string& placementId);
    bool m_paused = false;
};

}  // namespace Tidewell
