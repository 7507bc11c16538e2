#pragma once
// The mini-game's ads: a banner when it starts, an interstitial every few games over, and two
// rewarded-video flows (recover a lost game, earn coins) for the game-over panel's buttons, all
// through the app-wide ad manager when there is one. A single instance that survives scene
// loads; the count of games over is process-wide. The reward's event is raised whenever a video
// ends, watched or not, and also when it fails to show; who listens decides what it gives.
//
// A due interstitial never covers the game-over panel while the player chooses there: after its
// delay it waits for the panel to close (restart), and a rewarded video the player starts from
// the panel takes its place.
#include <string>

#include "engine/ads/VideoAdShowListener.h"
#include "engine/core/Event.h"
#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
#include "minigames/trail/session/GameState.h"

namespace Brooktail {

class AdDisplayer : public eng::Behaviour, public eng::ads::VideoAdShowListener {
    PAW_COMPONENT(AdDisplayer)

    enum class BannerAdPos : int32_t { Top = 0, Bottom = 1 };

    static constexpr const char* kRewardedPlacement = "pawvella";
    static inline eng::Ref<AdDisplayer> Instance;
    static inline int gameCount = 0;
    static inline eng::Event<> CompleteRewardedAdToRecoverLostGame;
    static inline eng::Event<> CompleteRewardedAdToEarnCoins;

    bool showBannerAd = true;
    BannerAdPos bannerAdPosition = BannerAdPos::Bottom;
    bool showInterstitialAd = true;
    int32_t gamesPerInterstitial = 3;
    float showInterstitialDelay = 2;
    bool watchAdToEarnCoins = true;
    int32_t rewardedCoins = 50;
    bool LumoAdsLose = false;
    bool LumoAdsCoin = false;

    void VisitFields(eng::FieldVisitor& f) override;

    void ShowRewardedAdToRecoverLostGame();
    void ShowRewardedAdToEarnCoins();
    // Whether a rewarded flow could start now (what the panel's offer buttons show).
    static bool CanShowRewardedAd();
    bool IsInterstitialDue() const { return interstitialDue; }
    // From the game over that made an interstitial due until it has closed or failed to show
    // (or turned out not ready): a game started meanwhile would play its first turn under it.
    static bool IsInterstitialComing() {
        return Instance && (Instance->interstitialDue || Instance->interstitialOnScreen);
    }

    // The video network's answers about a rewarded show this displayer started.
    void OnLumoAdsShowFailure(const std::string& placementId, eng::ads::VideoAdShowError error,
                              const std::string& message) override;
    void OnLumoAdsShowStart(const std::string& placementId) override;
    void OnLumoAdsShowClick(const std::string& placementId) override;
    void OnLumoAdsShowComplete(const std::string& placementId, eng::ads::VideoAdShowCompletion completion) override;

    static void ResetStatics();
    static inline eng::StaticsRegistration s_statics{&AdDisplayer::ResetStatics};  // every new App calls it

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnGameStateChanged(GameState state);
    void ShowRewarded(eng::EventConnection& continuation, void (AdDisplayer::*call)(), bool& videoFlag);
    // The primary network's rewarded ad closed: raise the flow's event.
    void RewardLoseAdCall();
    void RewardCoinAdCall();
    void FinishVideo(const std::string& placementId);
    eng::Co CRShowInterstitial();
    void ShowDueInterstitial();
    void InterstitialGone();  // closed or failed to show: whichever comes first ends both waits
    bool interstitialDue = false;
    bool interstitialOnScreen = false;
    eng::EventConnection m_rewardLoseAdCall, m_rewardCoinAdCall;
    eng::EventConnection m_interstitialClosed, m_interstitialFailed;
};

}  // namespace Brooktail
