#include "game/startup/LoadingSceneManager.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/MobileAdsManager.h"
#include "game/startup/PlayerPrefsKey.h"

namespace cat {

void LoadingSceneManager::VisitFields(eng::FieldVisitor& f) {
    f("LoadingProgressBar", LoadingProgressBar);
    f("ProgressBarSpeed", ProgressBarSpeed);
    f("ExitFadeDuration", ExitFadeDuration);
}

float LoadingSceneManager::Approach(float from, float to, float amount) { return eng::Mathf::MoveTowards(from, to, amount); }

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
    _asyncOperation = eng::SceneManager::LoadSceneAsync(_sceneToLoad);
    if (!_asyncOperation) co_return;  // the scene does not exist; the error is logged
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

void LoadingSceneManager::Update() {
    fill(Approach(fill(), _fillTarget, eng::Time::deltaTime() * ProgressBarSpeed));
    if (!PlayerPrefsKey::IsShowAdsBefore && fill() >= 0.6f && MobileAdsManager::Instance &&
        MobileAdsManager::Instance->IsInterstitialReady()) {
        PlayerPrefsKey::IsShowAdsBefore = true;
        MobileAdsManager::Instance->ShowInterstitialAds("");
    }
}

}  // namespace cat
