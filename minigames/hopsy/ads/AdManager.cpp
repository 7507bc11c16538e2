#include "minigames/hopsy/ads/AdManager.h"

#include "engine/core/Log.h"
#include "minigames/hopsy/ads/KestoController.h"
#include "minigames/hopsy/ads/LumoAdController.h"
#include "minigames/hopsy/loop/IngameManager.h"

namespace Tidewell {

void AdManager::VisitFields(eng::FieldVisitor& f) {
    f("bannerAdType", bannerAdType);
    f("showingBannerAdDelay", showingBannerAdDelay);
    f("listShowInterstitialAdConfig", listShowInterstitialAdConfig);
    f("showingRewardedVideoAdDelay", showingRewardedVideoAdDelay);
    f("listRewardedAdType", listRewardedAdType);
    f("minRewardedCoins", minRewardedCoins);
    f("maxRewardedCoins", maxRewardedCoins);
    f("rewardDelay", rewardDelay);
    f("kestoController", kestoController);
    f("lumoAdController", lumoAdController);
    f("listShowAdCount", listShowAdCount);
    f("readyAdType", readyAdType);
    f("isCalledback", isCalledback);
    f("isRewarded", isRewarded);
}

float AdManager::BottomBannerHeightInPixels() const {
    if (bannerAdType == BannerAdType::KESTO && kestoController) return kestoController->BottomBannerHeightInPixels();
    if (bannerAdType == BannerAdType::LUMO && lumoAdController) return lumoAdController->BottomBannerHeightInPixels();
    return 0;
}

void AdManager::OnEnable() {
    WhileEnabled(IngameManager::GameStateChanged.Connect([this](IngameState state) { GameManager_GameStateChanged(state); }));
}

void AdManager::Start() {
    listShowAdCount.clear();
    for (const auto& rule : listShowInterstitialAdConfig) listShowAdCount.push_back(rule.GameStateCountForShowingAd);
    if (bannerAdType == BannerAdType::KESTO && kestoController)
        kestoController->LoadAndShowBanner(showingBannerAdDelay);
    else if (bannerAdType == BannerAdType::LUMO && lumoAdController)
        lumoAdController->ShowBanner(showingBannerAdDelay);
}

void AdManager::GameManager_GameStateChanged(IngameState state) {
    for (size_t i = 0; i < listShowInterstitialAdConfig.size() && i < listShowAdCount.size(); ++i) {
        const InterstitialAdConfig& rule = listShowInterstitialAdConfig[i];
        if (rule.GameStateForShowingAd != state) continue;
        if (--listShowAdCount[i] > 0) continue;
        listShowAdCount[i] = rule.GameStateCountForShowingAd;
        if (ShowInterstitialFrom(rule)) return;
    }
}

// The first network of the rule with an interstitial ready shows it; none ready loses the turn.
bool AdManager::ShowInterstitialFrom(const InterstitialAdConfig& rule) {
    for (InterstitialAdType type : rule.ListInterstitialAdType) {
        if (type == InterstitialAdType::KESTO && kestoController && kestoController->IsInterstitialReady()) {
            kestoController->ShowInterstitial(rule.ShowAdDelay);
            return true;
        }
        if (type == InterstitialAdType::LUMO && lumoAdController && lumoAdController->IsInterstitialReady()) {
            lumoAdController->ShowInterstitial(rule.ShowAdDelay);
            return true;
        }
    }
    return false;
}

bool AdManager::IsRewardedVideoAdReady() {
    for (RewardedAdType type : listRewardedAdType) {
        bool ready = type == RewardedAdType::KESTO ? kestoController && kestoController->IsRewardedVideoReady()
                                                   : lumoAdController && lumoAdController->IsRewardedVideoReady();
        if (ready) {
            readyAdType = type;
            return true;
        }
    }
    return false;
}

void AdManager::ShowRewardedVideoAd() {
    eng::Log::Info("Hopsy: rewarded video requested");
    if (readyAdType == RewardedAdType::KESTO) {
        if (kestoController) kestoController->ShowRewardedVideo(showingRewardedVideoAdDelay);
    } else if (lumoAdController) {
        lumoAdController->ShowRewardedVideo(showingRewardedVideoAdDelay);
    }
}

void AdManager::OnRewardedVideoClosed(bool isFinishedVideo) {
    isCalledback = true;
    isRewarded = isFinishedVideo;
}

}  // namespace Tidewell
