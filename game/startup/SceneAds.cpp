/*
 * Passes ad questions and scene changes to the plugged-in provider, testing each callback before
 * calling it, so a partly filled provider works too.
 */
#include "game/startup/SceneAds.h"

#include <utility>

#include "engine/scene/SceneManager.h"

namespace cat {

void SceneAds::Plug(Provider provider) { s_provider = std::move(provider); }

void SceneAds::Unplug() { s_provider = {}; }

bool SceneAds::IsInterstitialReady() { return s_provider.interstitialReady && s_provider.interstitialReady(); }

void SceneAds::ShowInterstitial() {
    // The empty name asks for an ad alone.
    if (s_provider.changeScene) s_provider.changeScene("");
}

void SceneAds::ChangeScene(const std::string& scene) {
    if (s_provider.changeScene)
        s_provider.changeScene(scene);
    else
        eng::SceneManager::LoadSceneAsync(scene);
}

void SceneAds::ResetStatics() { Unplug(); }

}  // namespace cat
