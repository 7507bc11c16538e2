#include "app/SceneChangeDriver.h"

#include <cstdio>
#include <memory>

#include "engine/scene/App.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRuntime.h"
#include "game/ads/MobileAdsManager.h"

namespace app {

namespace {
constexpr const char* kTarget = "MainScene";
}

SceneChangeDriver::SceneChangeDriver(eng::App& app, float everySeconds) : m_app(app), m_every(everySeconds) {
    m_loaded = m_app.scenes().sceneLoaded.Connect([this](eng::Scene& scene, eng::LoadSceneMode) {
        if (scene.name() != kTarget) return;
        m_lastLandedAt = eng::Time::timeAsDouble();
        if (!m_waiting) return;
        m_waiting = false;
        ++m_landed;
        std::fprintf(stderr, "scene change %d done: \"%s\" at frame %d\n", m_landed, scene.name().c_str(), eng::Time::frameCount());
    });
}

void SceneChangeDriver::Install(eng::App& app, float everySeconds) {
    app.AddService(typeid(SceneChangeDriver), std::make_unique<SceneChangeDriver>(app, everySeconds));
}

void SceneChangeDriver::OnFrameEnd() {
    if (m_waiting || !m_lastLandedAt) return;
    if (eng::Time::timeAsDouble() - *m_lastLandedAt >= m_every) AskForChange();
}

void SceneChangeDriver::AskForChange() {
    m_waiting = true;
    ++m_asked;
    std::fprintf(stderr, "scene change %d asked at frame %d\n", m_asked, eng::Time::frameCount());
    if (cat::MobileAdsManager::Instance)
        cat::MobileAdsManager::Instance->ShowInterstitialAds(kTarget);
    else
        eng::SceneManager::LoadSceneAsync(kTarget);
}

}  // namespace app
