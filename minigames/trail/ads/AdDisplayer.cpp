#include "minigames/trail/ads/AdDisplayer.h"

#include "engine/ads/VideoAds.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceSlot.h"
#include "game/ads/MobileAdsManager.h"
#include "minigames/trail/session/GameManager.h"
#include "minigames/trail/session/UIManager.h"

namespace Brooktail {

void AdDisplayer::VisitFields(eng::FieldVisitor& f) {
    f("showBannerAd", showBannerAd);
    f("bannerAdPosition", bannerAdPosition);
    f("showInterstitialAd", showInterstitialAd);
    f("gamesPerInterstitial", gamesPerInterstitial);
    f("showInterstitialDelay", showInterstitialDelay);
    f("watchAdToEarnCoins", watchAdToEarnCoins);
    f("rewardedCoins", rewardedCoins);
    f("LumoAdsLose", LumoAdsLose);
    f("LumoAdsCoin", LumoAdsCoin);
}

void AdDisplayer::ResetStatics() {
    // These statics outlive any one component, so listeners and the count would otherwise carry
    // over into the next App.
    Instance = nullptr;
    gameCount = 0;
    CompleteRewardedAdToRecoverLostGame.Clear();
    CompleteRewardedAdToEarnCoins.Clear();
}

void AdDisplayer::Awake() {
    eng::InstanceSlot::KeepFirst(Instance, this);
}

void AdDisplayer::OnDestroy() {
    eng::InstanceSlot::Release(Instance, this);
}

void AdDisplayer::Start() {
    if (!showBannerAd || !cat::MobileAdsManager::Instance) return;
    cat::MobileAdsManager::Instance->ShowBannerAds(bannerAdPosition == BannerAdPos::Top ? cat::BannerAnchor::UpperCenter
                                                                                       : cat::BannerAnchor::LowerCenter);
}

void AdDisplayer::OnEnable() {
    WhileEnabled(GameManager::GameStateChanged.Connect([this](GameState state, GameState) { OnGameStateChanged(state); }));
}

void AdDisplayer::OnGameStateChanged(GameState state) {
    if (state != GameState::GameOver || !showInterstitialAd || !cat::MobileAdsManager::Instance) return;
    gameCount += 1;
    if (gameCount >= gamesPerInterstitial && cat::MobileAdsManager::Instance->IsInterstitialReady()) {
        interstitialDue = true;
        StartCoroutine(CRShowInterstitial());
        gameCount = 0;
    }
}

eng::Co AdDisplayer::CRShowInterstitial() {
    co_await eng::Wait::Seconds(showInterstitialDelay);
    if (UIManager::IsGameOverPanelOpen()) eng::Log::Info("AdDisplayer: the interstitial waits for the game-over panel to close");
    co_await eng::Wait::Until([this] { return !interstitialDue || !UIManager::IsGameOverPanelOpen(); });
    if (interstitialDue) ShowDueInterstitial();
}

// The continuations on the ad itself end the "on screen" time, whether it closes or fails.
void AdDisplayer::ShowDueInterstitial() {
    interstitialDue = false;
    cat::MobileAdsManager* ads = cat::MobileAdsManager::Instance.get();
    if (!ads || !ads->IsInterstitialReady() || !ads->interstitial) return;
    m_interstitialClosed = ads->interstitial->OnAdFullScreenContentClosed.ConnectOnce([this] { InterstitialGone(); });
    m_interstitialFailed =
        ads->interstitial->OnAdFullScreenContentFailed.ConnectOnce([this](const eng::ads::AdError&) { InterstitialGone(); });
    interstitialOnScreen = true;
    ads->ShowInterstitial();
}

void AdDisplayer::InterstitialGone() {
    interstitialOnScreen = false;
    m_interstitialClosed = {};
    m_interstitialFailed = {};
}

bool AdDisplayer::CanShowRewardedAd() {
    return cat::MobileAdsManager::Instance && cat::MobileAdsManager::Instance->IsCanShowReward();
}

void AdDisplayer::ShowRewardedAdToRecoverLostGame() {
    ShowRewarded(m_rewardLoseAdCall, &AdDisplayer::RewardLoseAdCall, LumoAdsLose);
}

void AdDisplayer::ShowRewardedAdToEarnCoins() { ShowRewarded(m_rewardCoinAdCall, &AdDisplayer::RewardCoinAdCall, LumoAdsCoin); }

void AdDisplayer::RewardLoseAdCall() { CompleteRewardedAdToRecoverLostGame.Raise(); }

void AdDisplayer::RewardCoinAdCall() { CompleteRewardedAdToEarnCoins.Raise(); }

void AdDisplayer::ShowRewarded(eng::EventConnection& continuation, void (AdDisplayer::*call)(), bool& videoFlag) {
    cat::MobileAdsManager* ads = cat::MobileAdsManager::Instance.get();
    if (!ads || !ads->IsCanShowReward()) return;
    if (interstitialDue) eng::Log::Info("AdDisplayer: the rewarded video takes the place of the due interstitial");
    interstitialDue = false;
    if (ads->IsRewardedAdReady()) {
        // Unsubscribed before it hands the reward on; one per flow, so a show that never closed
        // and was asked for again still rewards once.
        continuation = ads->RewardAdClosed.ConnectOnce([this, call] { (this->*call)(); });
        ads->ShowRewardedAd();
        return;
    }
    if (ads->IsRewardedVideoReady()) {
        videoFlag = true;
        eng::ads::VideoAds::Show(kRewardedPlacement, this);
    }
}

void AdDisplayer::OnLumoAdsShowFailure(const std::string& placementId, eng::ads::VideoAdShowError error,
                                       const std::string& message) {
    eng::Log::Info(std::string("OnLumoAdsShowFailure: [") + eng::ads::NameOf(error) + "]: " + message);
    FinishVideo(placementId);
}

void AdDisplayer::OnLumoAdsShowStart(const std::string& placementId) {
    eng::Log::Info("OnLumoAdsShowStart: " + placementId);
}

void AdDisplayer::OnLumoAdsShowClick(const std::string& placementId) {
    eng::Log::Info("OnLumoAdsShowClick: " + placementId);
}

void AdDisplayer::OnLumoAdsShowComplete(const std::string& placementId, eng::ads::VideoAdShowCompletion) {
    eng::Log::Info("OnLumoAdsShowComplete: " + placementId);
    FinishVideo(placementId);
}

// Watched or not, and also after a failed show: every waiting flow gets its event.
void AdDisplayer::FinishVideo(const std::string& placementId) {
    if (cat::MobileAdsManager::Instance) cat::MobileAdsManager::Instance->ReloadLumoAds(placementId);
    // Both flags are copied and cleared before any event is raised. A listener that starts another
    // video from its handler can then set a flag again without this call wiping it.
    bool lose = LumoAdsLose;
    bool coin = LumoAdsCoin;
    LumoAdsLose = LumoAdsCoin = false;
    if (lose) CompleteRewardedAdToRecoverLostGame.Raise();
    if (coin) CompleteRewardedAdToEarnCoins.Raise();
}

}  // namespace Brooktail
