#include "minigames/hopsy/ads/KestoController.h"

#include "game/ads/MobileAdsManager.h"

namespace Tidewell {

using cat::MobileAdsManager;

void KestoController::LoadAndShowBanner(float delay) { StartCoroutine(CRShowBanner(delay)); }

eng::Co KestoController::CRShowBanner(float delay) {
    co_await eng::Wait::Seconds(delay);
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->ShowBannerAds(bannerPosition);
}

void KestoController::HideBanner() {
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->HideBannerAds();
}

float KestoController::BottomBannerHeightInPixels() const {
    if (bannerPosition != eng::TextAnchor::LowerCenter || !MobileAdsManager::Instance) return 0;
    return MobileAdsManager::Instance->BottomBannerHeightInPixels();
}

bool KestoController::IsInterstitialReady() const {
    return MobileAdsManager::Instance && MobileAdsManager::Instance->IsInterstitialReady();
}

void KestoController::ShowInterstitial(float delay) { StartCoroutine(CRShowInterstitial(delay)); }

eng::Co KestoController::CRShowInterstitial(float delay) {
    co_await eng::Wait::Seconds(delay);
    if (MobileAdsManager::Instance && MobileAdsManager::Instance->IsInterstitialReady())
        MobileAdsManager::Instance->ShowInterstitial();
}

void KestoController::ShowRewardedVideo(float delay) { StartCoroutine(CRShowRewardedVideo(delay)); }

eng::Co KestoController::CRShowRewardedVideo(float delay) { co_await eng::Wait::Realtime(delay); }

}  // namespace Tidewell
