#include "minigames/hopsy/services/ServicesManager.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/InstanceSlot.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "minigames/hopsy/loop/IngameManager.h"

namespace Tidewell {

void ServicesManager::VisitFields(eng::FieldVisitor& f) {
    f("coinManager", coinManager);
    f("soundManager", soundManager);
    f("shareManager", shareManager);
    f("rewardCoinManager", rewardCoinManager);
    f("adManager", adManager);
    f("characterContainer", characterContainer);
    f("dailyRewardManager", dailyRewardManager);
    f("leaderboardManager", leaderboardManager);
}

void ServicesManager::Awake() {
    eng::InstanceSlot::KeepFirst(Instance, this);
}

void ServicesManager::OnDestroy() {
    eng::InstanceSlot::Release(Instance, this);
}

void ServicesManager::Update() {
    if (!adManager || !adManager->isCalledback) return;
    adManager->isCalledback = false;
    ApplyRewardedVideo(adManager->isRewarded);
}

void ServicesManager::ApplyRewardedVideo(bool finished) {
    IngameManager* game = IngameManager::Instance.get();
    const std::string& scene = eng::SceneManager::GetActiveScene().name();
    bool reviving = game && game->IngameState() == IngameState::Ingame_Revive;
    if (!finished) {
        if (scene == IngameManager::kSceneName && reviving) game->GameOver();
        return;
    }
    if (scene == "Hopsy_Home") {
        if (!adManager || !rewardCoinManager) return;
        int coins = eng::Random::Range(adManager->minRewardedCoins, adManager->maxRewardedCoins);
        coins = coins / 5 * 5;
        eng::Log::Info("Hopsy: a rewarded video gave " + std::to_string(coins) + " coins");
        rewardCoinManager->RewardTotalCoins(coins, adManager->rewardDelay);
    } else if (reviving) {
        eng::Log::Info("Hopsy: a rewarded video revived the ball");
        game->IsRevived(true);
        game->PlayingGame();
    } else if (coinManager && rewardCoinManager) {
        eng::Log::Info("Hopsy: a rewarded video doubled the attempt's coins");
        rewardCoinManager->RewardCollectedCoins(coinManager->CollectedCoins(), adManager ? adManager->rewardDelay : 0.2f);
    }
}

bool ServicesManager::IsRewardedVideoReady() {
    return Instance && Instance->AdManager() && Instance->AdManager()->IsRewardedVideoAdReady();
}

void ServicesManager::ShowRewardedVideo() {
    if (Instance && Instance->AdManager()) Instance->AdManager()->ShowRewardedVideoAd();
}

// The caller names a clip by member pointer and needs no SoundManager of its own; it is resolved
// after the checks.
void ServicesManager::PlaySound(SoundClip Tidewell::SoundManager::*clip) {
    if (Instance && Instance->SoundManager()) Instance->SoundManager()->PlayOneSound(Instance->SoundManager()->*clip);
}

void ServicesManager::CreateScreenshot() {
    if (Instance && Instance->ShareManager()) Instance->ShareManager()->CreateScreenshot();
}

}  // namespace Tidewell
