#pragma once
// The holder of the hopping game's long-lived services. The first holder becomes Instance and
// survives scene loads; a later copy destroys its own object at once. It also applies what a
// rewarded video gave, on the frame after the ad layer reported it: free coins on the home
// screen, the revive in play, or the attempt's coins doubled at its end.
#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
#include "minigames/hopsy/ads/AdManager.h"
#include "minigames/hopsy/characters/CharacterContainer.h"
#include "minigames/hopsy/daily/DailyRewardManager.h"
#include "minigames/hopsy/leaderboard/LeaderboardManager.h"
#include "minigames/hopsy/services/CoinManager.h"
#include "minigames/hopsy/services/RewardCoinManager.h"
#include "minigames/hopsy/services/ShareManager.h"
#include "minigames/hopsy/services/SoundManager.h"

namespace Tidewell {

class ServicesManager : public eng::Behaviour {
    PAW_COMPONENT(ServicesManager)
    static inline eng::Ref<ServicesManager> Instance;

    eng::Ref<Tidewell::CoinManager> coinManager;
    eng::Ref<Tidewell::SoundManager> soundManager;
    eng::Ref<Tidewell::ShareManager> shareManager;
    eng::Ref<Tidewell::RewardCoinManager> rewardCoinManager;
    eng::Ref<Tidewell::AdManager> adManager;
    eng::Ref<Tidewell::CharacterContainer> characterContainer;
    eng::Ref<Tidewell::DailyRewardManager> dailyRewardManager;
    eng::Ref<Tidewell::LeaderboardManager> leaderboardManager;

    void VisitFields(eng::FieldVisitor& f) override;

    Tidewell::CoinManager* CoinManager() const { return coinManager.get(); }
    Tidewell::SoundManager* SoundManager() const { return soundManager.get(); }
    Tidewell::ShareManager* ShareManager() const { return shareManager.get(); }
    Tidewell::RewardCoinManager* RewardCoinManager() const { return rewardCoinManager.get(); }
    Tidewell::AdManager* AdManager() const { return adManager.get(); }
    Tidewell::CharacterContainer* CharacterContainer() const { return characterContainer.get(); }
    Tidewell::DailyRewardManager* DailyRewardManager() const { return dailyRewardManager.get(); }
    Tidewell::LeaderboardManager* LeaderboardManager() const { return leaderboardManager.get(); }

    // Shortcuts for callers that go on without the services: each does nothing when absent.
    static void PlaySound(SoundClip Tidewell::SoundManager::*clip);
    static void CreateScreenshot();
    // Whether the ad layer has a rewarded video ready; false without it.
    static bool IsRewardedVideoReady();
    static void ShowRewardedVideo();

    // What a rewarded video that ended gives, by the scene it ended in and the game state.
    void ApplyRewardedVideo(bool finished);

    static void ResetStatics() { Instance = nullptr; }
    static inline eng::StaticsRegistration s_statics{&ServicesManager::ResetStatics};  // every new App calls it

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Tidewell
