#include "minigames/trail/ads/AdDisplayer.h"

#include "engine/scene/GameObject.h"
#include "game/ads/MobileAdsManager.h"
#include "minigames/trail/session/GameManager.h"

namespace Brooktail {

void AdDisplayer::VisitFields(eng::FieldVisitor& f) {
    f("showBannerAd", showBannerAd);
    f("bannerAdPosition", bannerAdPosition);
    f("showInterstitialAd", showInterstitialAd);
    f("gamesPerInterstitial", gamesPerInterstitial);
    f("showInterstitialDelay", showInterstitialDelay);
    f("watchAdToEarnCoins", watchAdToEarnCoins);
    f("rewardedCoins", rewardedCoins);
}

void AdDisplayer::ResetStatics() {
    Instance = nullptr;
    gameCount = 0;
}

void AdDisplayer::Awake() {
    if (Instance && Instance.get() != this) {
        eng::Object::Destroy(&gameObject());
        return;
    }
    Instance = this;
    eng::Object::DontDestroyOnLoad(&gameObject());
}

void AdDisplayer::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void AdDisplayer::Start() {
    if (!showBannerAd || !cat::MobileAdsManager::Instance) return;
    cat::MobileAdsManager::Instance->ShowBannerAds(bannerAdPosition == BannerAdPos::Top ? cat::BannerAnchor::UpperCenter
                                                                                       : cat::BannerAnchor::LowerCenter);
}

void AdDisplayer::OnEnable() {
    stateToken = GameManager::GameStateChanged.Subscribe([this](GameState state, GameState) { OnGameStateChanged(state); });
}

void AdDisplayer::OnDisable() { GameManager::GameStateChanged.Unsubscribe(stateToken); }

void AdDisplayer::OnGameStateChanged(GameState state) {
    if (state != GameState::GameOver || !showInterstitialAd || !cat::MobileAdsManager::Instance) return;
    gameCount += 1;
    if (gameCount >= gamesPerInterstitial && cat::MobileAdsManager::Instance->IsInterstitialReady()) {
        StartCoroutine(CRShowInterstitial());
        gameCount = 0;
    }
}

eng::Co AdDisplayer::CRShowInterstitial() {
    co_await eng::Wait::Seconds(showInterstitialDelay);
    // An empty scene name asks the manager for the ad alone.
    if (cat::MobileAdsManager::Instance) cat::MobileAdsManager::Instance->ShowInterstitialAds("");
}

}  // namespace Brooktail
