#pragma once
// The mini-game's ads: a banner when it starts and an interstitial every few games over, both
// through the app-wide ad manager when there is one. A single instance that survives scene
// loads; the count of games over is process-wide.
#include "engine/core/Event.h"
#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
#include "minigames/trail/session/GameState.h"

namespace Brooktail {

class AdDisplayer : public eng::Behaviour {
    PAW_COMPONENT(AdDisplayer)

    enum class BannerAdPos : int32_t { Top = 0, Bottom = 1 };

    static inline eng::Ref<AdDisplayer> Instance;
    static inline int gameCount = 0;

    bool showBannerAd = true;
    BannerAdPos bannerAdPosition = BannerAdPos::Bottom;
    bool showInterstitialAd = true;
    int32_t gamesPerInterstitial = 3;
    float showInterstitialDelay = 2;
    bool watchAdToEarnCoins = true;
    int32_t rewardedCoins = 50;

    void VisitFields(eng::FieldVisitor& f) override;

    static void ResetStatics();
    static inline eng::StaticsRegistration s_statics{&AdDisplayer::ResetStatics};  // every new App calls it

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnGameStateChanged(GameState state);
    eng::Co CRShowInterstitial();
    eng::EventToken stateToken = 0;
};

}  // namespace Brooktail
