#include "minigames/hopsy/ads/LumoAdController.h"

#include "engine/ads/AdSize.h"
#include "engine/ads/VideoAds.h"
#include "engine/ads/VideoBanner.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ads/MobileAdsManager.h"
#include "minigames/hopsy/ads/AdManager.h"
#include "minigames/hopsy/services/ServicesManager.h"

namespace Tidewell {

using cat::MobileAdsManager;
using eng::ads::VideoAdShowCompletion;

void LumoAdController::VisitFields(eng::FieldVisitor& f) {
    f("bannerAdPlacementID", bannerAdPlacementID);
    f("videoAdPlacementID", videoAdPlacementID);
    f("rewardedVideoAdPlacementID", rewardedVideoAdPlacementID);
    f("bannerPosition", bannerPosition);
    f("ShowLumoReward", ShowLumoReward);
}

void LumoAdController::ShowBanner(float delay) { StartCoroutine(CRShowBanner(delay)); }

eng::Co LumoAdController::CRShowBanner(float delay) {
    co_await eng::Wait::Seconds(delay);
    float timer = 0;
    for (;;) {
        if (eng::ads::VideoBanner::isLoaded()) {
            eng::ads::VideoBanner::SetPosition(bannerPosition < 3 ? eng::ads::VideoBannerPosition::TopCenter
                                                                  : eng::ads::VideoBannerPosition::BottomCenter);
            eng::ads::VideoBanner::Show(bannerAdPlacementID);
            co_return;
        }
        timer += eng::Time::deltaTime();
        if (timer >= kBannerRetry) {
            timer = 0;
            eng::ads::VideoBanner::Load(bannerAdPlacementID, {});
        }
        co_await eng::Wait::NextFrame();
    }
}

void LumoAdController::HideBanner(bool destroyBanner) { eng::ads::VideoBanner::Hide(destroyBanner); }

float LumoAdController::BottomBannerHeightInPixels() const {
    if (bannerPosition < 3 || !eng::ads::VideoBanner::visible()) return 0;
    return eng::ads::AdSize::Banner().HeightInPixels();
}

bool LumoAdController::IsInterstitialReady() const {
    return MobileAdsManager::Instance && MobileAdsManager::Instance->IsVideoReady();
}

bool LumoAdController::IsRewardedVideoReady() const {
    return MobileAdsManager::Instance && MobileAdsManager::Instance->IsRewardedVideoReady();
}

void LumoAdController::ShowInterstitial(float delay) { StartCoroutine(CRShowInterstitial(delay)); }

eng::Co LumoAdController::CRShowInterstitial(float delay) {
    co_await eng::Wait::Seconds(delay);
    if (MobileAdsManager::Instance && MobileAdsManager::Instance->IsVideoReady()) {
        PauseGame();
        eng::ads::VideoAds::Show(videoAdPlacementID, this);
    }
}

void LumoAdController::ShowRewardedVideo(float delay) { StartCoroutine(CRShowRewardedVideo(delay)); }

eng::Co LumoAdController::CRShowRewardedVideo(float delay) {
    co_await eng::Wait::Seconds(delay);
    ShowLumoReward = true;
    PauseGame();
    eng::ads::VideoAds::Show(rewardedVideoAdPlacementID, this);
}

void LumoAdController::Reload(const std::string& placementId) {
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->ReloadLumoAds(placementId);
}

void LumoAdController::OnLumoAdsShowFailure(const std::string& placementId, eng::ads::VideoAdShowError,
                                            const std::string& message) {
    eng::Log::Info("Hopsy: video " + placementId + " failed to show: " + message);
    ResumeGame();
    Reload(placementId);
}

void LumoAdController::OnLumoAdsShowStart(const std::string& placementId) {
    eng::Log::Info("Hopsy: video " + placementId + " started");
}

void LumoAdController::OnLumoAdsShowClick(const std::string& placementId) {
    eng::Log::Info("Hopsy: video " + placementId + " clicked");
}

void LumoAdController::OnLumoAdsShowComplete(const std::string& placementId, VideoAdShowCompletion completion) {
    if (completion == VideoAdShowCompletion::Completed) {
        eng::Log::Info("Hopsy: video " + placementId + " watched to the end");
        AdManager* ads = ServicesManager::Instance ? ServicesManager::Instance->AdManager() : nullptr;
        if (ShowLumoReward && ads) ads->isCalledback = ads->isRewarded = true;
    } else {
        eng::Log::Info(std::string("Hopsy: video ") + placementId +
                       (completion == VideoAdShowCompletion::Skipped ? " skipped" : " ended without a result"));
    }
    ResumeGame();
    Reload(placementId);
    ShowLumoReward = false;
}

// The game stands still behind a video, as a phone pauses it: the revive countdown must not run
// out while the player watches the video that pays for the revive.
void LumoAdController::PauseGame() {
    m_paused = true;
    eng::Time::timeScale(0);
}

void LumoAdController::ResumeGame() {
    if (!m_paused) return;
    m_paused = false;
    eng::Time::timeScale(1);
}

void LumoAdController::OnDestroy() { ResumeGame(); }

}  // namespace Tidewell
