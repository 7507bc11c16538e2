/*
 * Changes scenes for the menus and passes banner and touch-control requests on. It holds no state:
 * the fader and the ad manager are looked up on each call and may be absent, in which case that
 * step is skipped or replaced by a plain load.
 */
#include "game/menus/MenuSceneChange.h"

#include <filesystem>
#include <system_error>

#include "engine/input/TouchManager.h"
#include "engine/scene/App.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/MobileAdsManager.h"
#include "game/startup/FadeIn.h"

namespace cat {

void MenuSceneChange::LoadViaAds(const std::string& sceneName, float fadeSeconds) {
    if (FadeIn::Instance) FadeIn::Instance->StartFadeIn(fadeSeconds);
    if (MobileAdsManager::Instance)
        MobileAdsManager::Instance->ShowInterstitialAds(sceneName);
    else
        eng::SceneManager::LoadSceneAsync(sceneName);
}

void MenuSceneChange::LoadDirectly(const std::string& sceneName) { eng::SceneManager::LoadScene(sceneName); }

bool MenuSceneChange::SceneInAssets(const std::string& sceneName) {
    // A slash or two dots in a row is refused before the path is built, so the lookup stays inside
    // the scenes folder.
    if (sceneName.empty() || sceneName.find('/') != std::string::npos || sceneName.find("..") != std::string::npos)
        return false;
    // With an error code passed in, a failed file lookup gives false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(eng::App::Current().AssetPath("scenes/" + sceneName + ".json"), ec);
}

void MenuSceneChange::HideBanner() {
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->HideBannerAds();
}

void MenuSceneChange::SetTouchControls(bool enabled) { eng::TouchManager::ControlsEnabled(enabled); }

}  // namespace cat
