#include "minigames/hopsy/loop/IngameManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceSlot.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "minigames/hopsy/config/LevelGenerator.h"
#include "minigames/hopsy/platforms/PlatformController.h"
#include "minigames/hopsy/platforms/PoolManager.h"
#include "minigames/hopsy/player/PlayerController.h"
#include "minigames/hopsy/services/ServicesManager.h"
#include "minigames/hopsy/services/StoredKeys.h"
#include "minigames/hopsy/views/IngameViewController.h"
#include "minigames/hopsy/views/PlayingViewController.h"
#include "minigames/hopsy/views/ViewManager.h"

namespace Tidewell {

namespace {
// CRMusic takes the action as an int, which keeps this enum out of the header; a plain enum
// converts without a cast.
enum MusicAction { kPlay, kStop, kPause, kResume };
constexpr float kMusicFade = 0.5f;
constexpr float kRippleStep = 0.05f;
}  // namespace

void IngameManager::VisitFields(eng::FieldVisitor& f) {
    f("testingLevel", testingLevel);
    f("reviveWaitTime", reviveWaitTime);
    f("startPlatforms", startPlatforms);
    f("listLevelConfig", listLevelConfig);
    f("backgroundMaterial", backgroundMaterial);
    f("completedLevelEffectsTrans", completedLevelEffectsTrans);
    f("completedLevelEffects", completedLevelEffects);
    // The attempt's state, for the inspector.
    f("CurrentLevel", m_currentLevel);
    f("IsRevived", m_isRevived);
    f("ingameState", ingameState);
    f("dataIndex", dataIndex);
    f("stepCount", stepCount);
    f("currentPlatformYAxis", currentPlatformYAxis);
    f("platformColorConfigIndex", platformColorConfigIndex);
    f("totalPlatform", totalPlatform);
    f("currentPassedPlatform", currentPassedPlatform);
}

void IngameManager::ResetStatics() {
    Instance = nullptr;
    // Dropping the old subscribers first keeps listeners of an earlier App from being called by
    // the next one.
    GameStateChanged.Clear();
    GameStateChanged.Subscribe([](Tidewell::IngameState) {});  // raising never meets an empty list
}

// ---- Lifecycle.

void IngameManager::Awake() {
    eng::InstanceSlot::TakeOver(Instance, this);
}

void IngameManager::OnDestroy() {
    eng::InstanceSlot::Release(Instance, this);
}

void IngameManager::Start() {
    eng::Application::targetFrameRate(60);
    ViewManager::SceneDone(eng::SceneManager::GetActiveScene().name());
    if (auto* services = ServicesManager::Instance.get(); services && services->CoinManager())
        services->CoinManager()->SetCollectedCoins(0);
    m_isRevived = false;
    if (completedLevelEffectsTrans) completedLevelEffectsTrans->SetActive(false);
    if (!eng::PlayerPrefs::HasKey(StoredKeys::SAVED_LEVEL_PPK)) eng::PlayerPrefs::SetInt(StoredKeys::SAVED_LEVEL_PPK, 1);
    m_currentLevel = testingLevel != 0 ? testingLevel : eng::PlayerPrefs::GetInt(StoredKeys::SAVED_LEVEL_PPK, 1);
    ChooseLevel();
    startPlatforms = std::min(startPlatforms, static_cast<int32_t>(listPlatformCreationData.size()));
    for (int i = 0; i < startPlatforms; ++i) CreateNextPlatform();
    eng::Log::Info("Hopsy: level " + std::to_string(m_currentLevel) + " with " +
                   std::to_string(listPlatformCreationData.size()) + " platforms");
    PlayingGame();
}

// Copies what the attempt needs out of the chosen configuration. When none serves the level, the
// plan stays empty, and Start then creates no platforms.
void IngameManager::ChooseLevel() {
    const LevelConfig* config = LevelGenerator::ChooseLevelConfig(listLevelConfig, m_currentLevel);
    if (!config) {
        eng::Log::Warning("Hopsy: no level configuration serves level " + std::to_string(m_currentLevel));
        return;
    }
    jumpSteps = config->JumpSteps();
    if (backgroundMaterial) {
        backgroundMaterial->SetColor("_TopColor", config->BackgroundTopColor());
        backgroundMaterial->SetColor("_BottomColor", config->BackgroundBottomColor());
    }
    listPlatformColorsConfig = config->ListPlatformColorsConfig();
    background = config->MusicClip();
    LevelGenerator::BuildLevelPlan(*config, listPlatformCreationData, totalPlatform);
}

// ---- State.

void IngameManager::IngameState(Tidewell::IngameState state) {
    // Setting the current state again is silent, so listeners are told of changes only. The field
    // is written before the event is raised, and a listener that asks for the state gets the new
    // one.
    if (state == ingameState) return;
    ingameState = state;
    GameStateChanged.Raise(state);
}

void IngameManager::PlayingGame() {
    IngameState(Tidewell::IngameState::Ingame_Playing);
    if (m_isRevived) {
        ResumeBackgroundMusic(0.5f);
    } else {
        UpdateLevelProgressUI();
        PlayBackgroundMusic(0.5f);
    }
}

void IngameManager::UpdateLevelProgressUI() const {
    IngameViewController* view = ViewManager::Instance ? ViewManager::Instance->IngameViewController() : nullptr;
    if (view && view->PlayingViewControl()) view->PlayingViewControl()->UpdateLevelProgressUI(currentPassedPlatform, totalPlatform);
}

void IngameManager::Revive() {
    IngameState(Tidewell::IngameState::Ingame_Revive);
    PauseBackgroundMusic(0.5f);
}

void IngameManager::GameOver() {
    IngameState(Tidewell::IngameState::Ingame_GameOver);
    StopBackgroundMusic(0);
    eng::Log::Info("Hopsy: game over at level " + std::to_string(m_currentLevel) + " after " +
                   std::to_string(currentPassedPlatform) + " platforms");
}

// Once per attempt: a second call would advance the saved level twice.
void IngameManager::CompletedLevel() {
    if (ingameState == Tidewell::IngameState::Ingame_CompletedLevel) return;
    IngameState(Tidewell::IngameState::Ingame_CompletedLevel);
    StopBackgroundMusic(0);
    if (completedLevelEffectsTrans) {
        PlayerController* player = PlayerController::Instance.get();
        eng::Vector3 at = player ? eng::Vector3(player->transform().position().x, player->TargetY(), 0)
                                 : completedLevelEffectsTrans->transform().position();
        completedLevelEffectsTrans->transform().position(at);
        completedLevelEffectsTrans->SetActive(true);
    }
    for (auto& effect : completedLevelEffects)
        if (effect) effect->Play();
    if (testingLevel == 0)
        eng::PlayerPrefs::SetInt(StoredKeys::SAVED_LEVEL_PPK, eng::PlayerPrefs::GetInt(StoredKeys::SAVED_LEVEL_PPK, 1) + 1);
    eng::Log::Info("Hopsy: completed level " + std::to_string(m_currentLevel));
}

// One revive per attempt, and only while a rewarded video is ready to pay for it.
void IngameManager::HandlePlayerDied() {
    if (m_isRevived || !ServicesManager::IsRewardedVideoReady()) {
        GameOver();
        return;
    }
    eng::Log::Info("Hopsy: revive offered");
    Revive();
}

// The flag must be set before PlayingGame, which uses it to choose between resuming the music and
// starting it afresh.
void IngameManager::SetContinueGame() {
    m_isRevived = true;
    PlayingGame();
}

// ---- Platforms.

float IngameManager::HeightOf(const PlatformController& platform) { return platform.transform().position().y; }

float IngameManager::PlayerTargetY() const {
    return PlayerController::Instance ? PlayerController::Instance->TargetY() : 0.0f;
}

// Turns the plan entry at dataIndex into a placed platform and moves the index on; past the end of
// the plan it does nothing. Callers can therefore keep asking without checking how much of the
// level is left.
void IngameManager::CreateNextPlatform() {
    if (dataIndex >= static_cast<int>(listPlatformCreationData.size())) return;
    const PlatformCreationData& data = listPlatformCreationData[static_cast<size_t>(dataIndex)];
    PlatformController* platform =
        PoolManager::Instance ? PoolManager::Instance->GetPlatformControl(data.PlatformType(), data.PlatformSize())
                              : nullptr;
    if (!platform) {
        ++dataIndex;  // a missing template skips the entry instead of stalling the level
        return;
    }
    // Each height builds on the last created platform: distances 3, 3 and 4 give heights 3, 6 and
    // 10. A skipped entry adds no height, so it leaves no gap.
    float height = data.PlatformDistance();
    if (dataIndex > 0 && !listPlatformControl.empty() && listPlatformControl.back())
        height += HeightOf(*listPlatformControl.back());
    // The first plan entry is centred, whatever offset was drawn for it.
    float x = dataIndex == 0 ? 0.0f : data.XAxisDevitation();
    platform->transform().position(eng::Vector3(x, height, 0));
    platform->gameObject().SetActive(true);
    if (!listPlatformColorsConfig.empty())
        platform->SetupColor(listPlatformColorsConfig[static_cast<size_t>(platformColorConfigIndex)]);
    int last = static_cast<int>(listPlatformCreationData.size()) - 1;
    // The first and last entries get neither movement nor coins: in a plan of 10, only indices 1
    // to 8 pass.
    if (dataIndex > 0 && dataIndex < last) {
        platform->SetupPlatformData(data.PlatformActionData());
        float r = eng::Random::value();
        platform->CreateCoin(r <= data.CoinFrequency() ? data.CoinNumber() : 0);
    }
    listPlatformControl.emplace_back(platform);
    ++dataIndex;
}

// Linear search for the smallest positive height difference. For yAxis 6 and platforms at 3, 6, 9
// and 12 the result is the one at 9; a platform at exactly yAxis does not count. Returns nullptr
// when nothing qualifies.
PlatformController* IngameManager::ClosestAbove(float yAxis, bool activeOnly) const {
    PlatformController* closest = nullptr;
    float best = kBadDifference;
    for (const auto& platform : listPlatformControl) {
        if (!platform || (activeOnly && !platform->gameObject().activeSelf())) continue;
        float difference = HeightOf(*platform) - yAxis;
        if (difference > 0 && difference < best) {
            best = difference;
            closest = platform.get();
        }
    }
    return closest;
}

// Counts inactive platforms too, unlike NextPlatformAbove. With nothing above, the player's own
// target height comes back, so the caller sees no climb left.
float IngameManager::GetHigherPlatformPoint() const {
    float targetY = PlayerTargetY();
    const PlatformController* above = ClosestAbove(targetY, false);
    return above ? HeightOf(*above) : targetY;
}

PlatformController* IngameManager::NextPlatformAbove(float yAxis) const { return ClosestAbove(yAxis, true); }

// A platform at exactly yAxis does not prevent the answer true, and neither does an empty list.
bool IngameManager::IsHighestPoint(float yAxis) const {
    for (const auto& platform : listPlatformControl)
        if (platform && HeightOf(*platform) > yAxis) return false;
    return true;
}

void IngameManager::BounceTheClosestPlatform() {
    if (!PlayerController::Instance) return;
    float reach = PlayerController::Instance->transform().position().y + 0.5f;
    PlatformController* closest = nullptr;
    float best = kBadDifference;
    for (const auto& platform : listPlatformControl) {
        if (!platform) continue;
        float difference = reach - HeightOf(*platform);
        if (difference > 0 && difference < best) {
            best = difference;
            closest = platform.get();
        }
    }
    if (!closest) return;
    closest->Bounce();
    int rounded = static_cast<int>(eng::Mathf::Round(HeightOf(*closest)));
    if (currentPlatformYAxis >= rounded) return;  // the same platform again, or a lower one
    ++stepCount;
    currentPlatformYAxis = rounded;
    if (stepCount == jumpSteps) {
        stepCount = 0;
        ServicesManager::PlaySound(&SoundManager::changeColor);
        StartCoroutine(CRChangePlatformsColor());
    }
    ++currentPassedPlatform;
    UpdateLevelProgressUI();
}

// The new palette sweeps upward from the lowest active platform: sorted one platform per frame,
// then recoloured one every 0.05 s.
eng::Co IngameManager::CRChangePlatformsColor() {
    if (listPlatformColorsConfig.empty()) co_return;
    // Moved on before the sweep, so platforms created meanwhile already get the new palette in
    // CreateNextPlatform. With three palettes the index runs 0, 1, 2, 0.
    platformColorConfigIndex = (platformColorConfigIndex + 1) % static_cast<int>(listPlatformColorsConfig.size());
    // Works on its own list of references, because the coroutine pauses between steps and
    // listPlatformControl may grow in the meantime.
    std::vector<eng::Ref<PlatformController>> remaining;
    for (const auto& platform : listPlatformControl)
        if (platform && platform->gameObject().activeSelf()) remaining.push_back(platform);
    std::vector<eng::Ref<PlatformController>> ordered;
    while (!remaining.empty()) {
        size_t pick = 0;
        float best = kBadDifference;
        for (size_t i = 0; i < remaining.size(); ++i) {
            if (!remaining[i]) continue;
            // The player's height is the same for every candidate within a pass, so the smallest
            // value belongs to the lowest platform.
            float value = HeightOf(*remaining[i]) - PlayerTargetY();
            if (value < best) {
                best = value;
                pick = i;
            }
        }
        ordered.push_back(remaining[pick]);
        // One entry leaves on each pass even if no candidate set pick, which then stays 0; that
        // guarantees the loop ends.
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(pick));
        co_await eng::Wait::NextFrame();
    }
    for (auto& platform : ordered) {
        // A platform can be destroyed or retired while the sweep waits, so it is checked again
        // just before recolouring.
        if (!platform || !platform->gameObject().activeSelf()) continue;
        platform->ChangeColor(listPlatformColorsConfig[static_cast<size_t>(platformColorConfigIndex)]);
        co_await eng::Wait::Seconds(kRippleStep);
    }
}

// ---- Music.

void IngameManager::PlayBackgroundMusic(float delay) { StartCoroutine(CRMusic(delay, kPlay)); }
void IngameManager::StopBackgroundMusic(float delay) { StartCoroutine(CRMusic(delay, kStop)); }
void IngameManager::PauseBackgroundMusic(float delay) { StartCoroutine(CRMusic(delay, kPause)); }
void IngameManager::ResumeBackgroundMusic(float delay) { StartCoroutine(CRMusic(delay, kResume)); }

// Every request runs as its own coroutine and acts when its own delay ends; a later request does
// not cancel an earlier one. The services are looked up after the wait, so the sound manager used
// is the one present at that moment, and without one the request is dropped.
eng::Co IngameManager::CRMusic(float delay, int action) {
    co_await eng::Wait::Seconds(delay);
    auto* services = ServicesManager::Instance.get();
    SoundManager* sound = services ? services->SoundManager() : nullptr;
    if (!sound) co_return;
    switch (action) {
        case kPlay: sound->PlayMusic(background, kMusicFade); break;
        case kStop: sound->StopMusic(kMusicFade); break;
        case kPause: sound->PauseMusic(); break;
        default: sound->ResumeMusic(); break;
    }
}

}  // namespace Tidewell
