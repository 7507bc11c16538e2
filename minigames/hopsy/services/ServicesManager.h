#pragma once
// The holder of the hopping game's long-lived services. The first holder becomes Instance and
// survives scene loads; a later copy destroys its own object at once.
#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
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

    void VisitFields(eng::FieldVisitor& f) override;

    Tidewell::CoinManager* CoinManager() const { return coinManager.get(); }
    Tidewell::SoundManager* SoundManager() const { return soundManager.get(); }
    Tidewell::ShareManager* ShareManager() const { return shareManager.get(); }
    Tidewell::RewardCoinManager* RewardCoinManager() const { return rewardCoinManager.get(); }

    // Shortcuts for callers that go on without the services: each does nothing when absent.
    static void PlaySound(SoundClip Tidewell::SoundManager::*clip);
    static void CreateScreenshot();

    static void ResetStatics() { Instance = nullptr; }
    static inline eng::StaticsRegistration s_statics{&ServicesManager::ResetStatics};  // every new App calls it

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tidewell
