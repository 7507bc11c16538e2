#include "game/startup/LoadingSceneManager.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/startup/PlayerPrefsKey.h"
#include "game/startup/SceneAds.h"

namespace cat {

void LoadingSceneManager::VisitFields(eng::FieldVisitor& f) {
    f("LoadingProgressBar", LoadingProgressBar);
    f("ProgressBarSpeed", ProgressBarSpeed);
    f("ExitFadeDuration", ExitFadeDuration);
}

float LoadingSceneManager::Approach(float from, float to, float amount) { return eng::Mathf::MoveTowards(from, to, amount); }

// Without a bar this returns the target itself, so LoadScene's wait for a full bar ends at once
// instead of hanging.
float LoadingSceneManager::fill() const { return LoadingProgressBar ? LoadingProgressBar->fillAmount() : _fillTarget; }

void LoadingSceneManager::fill(float value) {
    if (LoadingProgressBar) LoadingProgressBar->fillAmount(value);
}

void LoadingSceneManager::Start() {
    eng::Application::targetFrameRate(45);
    if (!_sceneToLoad.empty()) StartCoroutine(LoadScene());
}

eng::Co LoadingSceneManager::LoadScene() {
    fill(0);
    std::string reason;
    {
        // Only this load's refusal is of interest: the connection ends with the block.
        eng::EventConnection failed = eng::SceneManager::sceneLoadFailed().Connect(
            [&reason](const std::string&, const std::string& why) { reason = why; });
        _asyncOperation = eng::SceneManager::LoadSceneAsync(_sceneToLoad);
    }
    if (!_asyncOperation) {
        ShowLoadError(reason);
        co_return;
    }
    _asyncOperation->allowSceneActivation = false;
    while (_asyncOperation->progress() < 0.9f) {
        _fillTarget = _asyncOperation->progress();
        co_await eng::Wait::NextFrame();
    }
    _fillTarget = 1;
    while (fill() != _fillTarget) co_await eng::Wait::NextFrame();
    co_await eng::Wait::Seconds(ExitFadeDuration);
    _asyncOperation->allowSceneActivation = true;
}

void LoadingSceneManager::ShowLoadError(const std::string& reason) {
    _loadError = reason.empty() ? "Scene '" + _sceneToLoad + "' couldn't be loaded" : reason;
    if (!LoadingProgressBar || !LoadingProgressBar->transform().parent()) return;
    eng::GameObject* label = eng::GameObject::Create("LoadError");
    label->layer(LoadingProgressBar->gameObject().layer());
    label->transform().SetParent(LoadingProgressBar->transform().parent(), false);
    // Across the bar's box below the bar and the word under it, in the bar's dark brown.
    auto* rect = label->AddComponent<eng::RectTransform>();
    const auto* bar = LoadingProgressBar->GetComponent<eng::RectTransform>();
    const float barY = bar ? bar->anchorMin().y : 0.25f;
    const float below = bar ? bar->anchoredPosition().y - bar->sizeDelta().y * 0.5f - 44 : -70;
    rect->anchorMin({0, barY});
    rect->anchorMax({1, barY});
    rect->pivot({0.5f, 1});
    rect->anchoredPosition({0, below});
    rect->sizeDelta({-40, 90});
    auto* text = label->AddComponent<eng::Text>();
    text->text = _loadError;
    text->fontSize = 16;
    text->alignment = eng::TextAnchor::UpperCenter;
    text->color = {0.35f, 0.18f, 0.08f, 1};
}

void LoadingSceneManager::Update() {
    // ProgressBarSpeed is in bar lengths per second: at 2, an empty bar needs at least half a
    // second to fill, however fast the load is.
    fill(Approach(fill(), _fillTarget, eng::Time::deltaTime() * ProgressBarSpeed));
    // An interstitial that is not ready is asked for again each frame; once one is shown, the flag
    // blocks further ones here until it is reset.
    if (!PlayerPrefsKey::IsShowAdsBefore && fill() >= 0.6f && SceneAds::IsInterstitialReady()) {
        PlayerPrefsKey::IsShowAdsBefore = true;
        SceneAds::ShowInterstitial();
    }
}

}  // namespace cat
