#pragma once
// How the menus of the cat scenes change scene. A walk between cat scenes covers the screen with
// the fader and goes through the ad manager, which may show an ad first and then loads the scene;
// without an ad manager the scene is loaded in the background directly. A mini-game is loaded at
// once, without fade or ad.
#include <string>

namespace cat {

class MenuSceneChange {
public:
    static void LoadViaAds(const std::string& sceneName, float fadeSeconds);
    static void LoadDirectly(const std::string& sceneName);
    // The scene has a file among the assets (mini-games land scene by scene).
    static bool SceneInAssets(const std::string& sceneName);
    static void HideBanner();
    static void SetTouchControls(bool enabled);
};

}  // namespace cat
