#pragma once
// One attempt at one level of the hopping game. At start it picks the level number, builds the
// level plan, creates the first platforms and switches to playing; then it feeds in a new platform
// for every recycled one, answers the ball's height questions, counts upward landings, ripples a
// new palette over the platforms every few landings and drives the game state. A replay or the
// next level reloads the scene, so one manager lives as long as one attempt.
// What follows the end of an attempt is the end-of-game view's (replay, next level, home).
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Statics.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "minigames/hopsy/config/LevelConfig.h"
#include "minigames/hopsy/config/PlatformCreationData.h"
#include "minigames/hopsy/loop/IngameState.h"
#include "minigames/hopsy/services/SoundClip.h"

namespace Tidewell {

class PlatformController;

class IngameManager : public eng::Behaviour {
    PAW_COMPONENT(IngameManager)
    static inline eng::Ref<IngameManager> Instance;
    static inline eng::Event<Tidewell::IngameState> GameStateChanged;
    static constexpr const char* kSceneName = "Hopsy_Ingame";
    static constexpr float kBadDifference = 1000;  // where the running bests of the height queries start

    int32_t testingLevel = 0;
    float reviveWaitTime = 5;
    int32_t startPlatforms = 10;
    std::vector<LevelConfig> listLevelConfig;
    std::shared_ptr<eng::Material> backgroundMaterial;
    eng::Ref<eng::GameObject> completedLevelEffectsTrans;
    std::vector<eng::Ref<eng::ParticleSystem>> completedLevelEffects;

    void VisitFields(eng::FieldVisitor& f) override;

    // ---- State.
    Tidewell::IngameState IngameState() const { return ingameState; }
    void IngameState(Tidewell::IngameState state);
    float ReviveWaitTime() const { return reviveWaitTime; }
    int CurrentLevel() const { return m_currentLevel; }
    void CurrentLevel(int level) { m_currentLevel = level; }
    bool IsRevived() const { return m_isRevived; }
    void IsRevived(bool revived) { m_isRevived = revived; }

    void PlayingGame();
    void Revive();
    void GameOver();
    void CompletedLevel();
    void HandlePlayerDied();
    void SetContinueGame();

    // ---- Platforms and heights.
    void CreateNextPlatform();
    float GetHigherPlatformPoint() const;
    bool IsHighestPoint(float yAxis) const;
    void BounceTheClosestPlatform();

    // ---- Music.
    void PlayBackgroundMusic(float delay);
    void StopBackgroundMusic(float delay);
    void PauseBackgroundMusic(float delay);
    void ResumeBackgroundMusic(float delay);

    // ---- Read-outs (progress, tests, the bot).
    const std::vector<PlatformCreationData>& ListPlatformCreationData() const { return listPlatformCreationData; }
    const std::vector<eng::Ref<PlatformController>>& ListPlatformControl() const { return listPlatformControl; }
    int TotalPlatform() const { return totalPlatform; }
    int CurrentPassedPlatform() const { return currentPassedPlatform; }
    int PlatformColorConfigIndex() const { return platformColorConfigIndex; }
    int StartPlatforms() const { return startPlatforms; }
    // The platform the ball should aim for next: the lowest one above its last landing height.
    PlatformController* NextPlatformAbove(float yAxis) const;

    static void ResetStatics();
    static inline eng::StaticsRegistration s_statics{&IngameManager::ResetStatics};  // every new App calls it

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ChooseLevel();
    static float HeightOf(const PlatformController& platform);
    // The platform closest above yAxis, less than kBadDifference higher; retired ones count unless activeOnly.
    PlatformController* ClosestAbove(float yAxis, bool activeOnly) const;
    float PlayerTargetY() const;
    eng::Co CRMusic(float delay, int action);
    eng::Co CRChangePlatformsColor();
    void UpdateLevelProgressUI() const;

    Tidewell::IngameState ingameState = Tidewell::IngameState::Ingame_GameOver;
    int m_currentLevel = 0;
    bool m_isRevived = false;
    std::vector<PlatformCreationData> listPlatformCreationData;
    std::vector<eng::Ref<PlatformController>> listPlatformControl;
    std::vector<PlatformColorsConfig> listPlatformColorsConfig;
    SoundClip background;
    int dataIndex = 0;
    int jumpSteps = 0;
    int stepCount = 0;
    int currentPlatformYAxis = -1;
    int platformColorConfigIndex = 0;
    int totalPlatform = 0;
    int currentPassedPlatform = 0;
};

}  // namespace Tidewell
