#include "game/startup/LoadingSceneManager.h"

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/MobileAdsManager.h"
#include "game/startup/PlayerPrefsKey.h"

namespace cat {

void LoadingSceneManager::VisitFields(eng::FieldVisitor& f) {
    f("LoadingProgressBar", LoadingProgressBar);
    f("ProgressBarSpeed", ProgressBarSpeed);
    f("ExitFadeDuration", ExitFadeDuration);
}

float LoadingSceneManager::Approach(float from, float to, float amount) {
    if (from < to) return from + amount < to ? from + amount : to;
    return from - amount > to ? from - amount : to;
}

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
    const eng::EventToken token = eng::SceneManager::sceneLoadFailed().Subscribe(
        [&reason](const std::string&, const std::string& why) { reason = why; });
    _asyncOperation = eng::SceneManager::LoadSceneAsync(_sceneToLoad);
    eng::SceneManager::sceneLoadFailed().Unsubscribe(token);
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
    auto* rect = label->AddComponent<eng::RectTransform>();
    rect->anchorMin = {0, 0.5f};
    rect->anchorMax = {1, 0.5f};
    rect->anchoredPosition = {0, -80};
    rect->sizeDelta = {-40, 120};
    auto* text = label->AddComponent<eng::Text>();
    text->text = _loadError;
    text->fontSize = 18;
    text->alignment = eng::TextAnchor::MiddleCenter;
    text->color = {1, 0.85f, 0.3f, 1};
}

void LoadingSceneManager::Update() {
    fill(Approach(fill(), _fillTarget, eng::Time::deltaTime() * ProgressBarSpeed));
    if (!PlayerPrefsKey::IsShowAdsBefore && fill() >= 0.6f && MobileAdsManager::Instance &&
        MobileAdsManager::Instance->IsInterstitialReady()) {
        PlayerPrefsKey::IsShowAdsBefore = true;
        MobileAdsManager::Instance->ShowInterstitialAds("");
    }
}

}  // namespace cat
