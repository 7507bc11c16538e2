/*
 * Prepares screen measurements, then opens the loading scene at once if the microphone is already
 * permitted, or after the player has answered the request.
 */
#include "game/startup/StartScreen.h"

#include "engine/core/Log.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "game/startup/PlayerPrefsKey.h"

namespace cat {

// For 1080 x 1920 at 480 dpi, d is 3 and h is 640, so b is 50 and the result is 150 * 853.3 /
// 1920, about 66.7.
float StartScreen::EstimateBannerHeight(float width, float height, float dpi) {
    float d = dpi / 160.0f;
    float h = height / d;
    float b = h > 720 ? 60.0f : (h > 400 ? 50.0f : 30.0f);
    return d * b * (height / (width / 480.0f)) / height;
}

void StartScreen::Awake() { PlayerPrefsKey::SafeArea = eng::Screen::safeArea(); }

void StartScreen::Start() {
    PlayerPrefsKey::BannerHeight = EstimateBannerHeight(static_cast<float>(eng::Screen::width()),
                                                        static_cast<float>(eng::Screen::height()), eng::Screen::dpi());
    if (eng::Permissions::HasUserAuthorizedPermission(eng::Permissions::Microphone)) {
        eng::SceneManager::LoadScene("LoadingScene");
        return;
    }
    eng::Ref<StartScreen> self(this);
    eng::Permissions::RequestUserPermission(eng::Permissions::Microphone, [self](bool granted) {
        if (granted)
            eng::Log::Info("RECORD_AUDIO permission granted!");
        else
            eng::Log::Warning("RECORD_AUDIO permission not granted.");
        // Set on refusal too, so the game goes on without a microphone. The reference is tested
        // because the answer may outlive this component.
        if (self) self->canLoad = true;
    });
}

void StartScreen::Update() {
    if (!canLoad) return;
    canLoad = false;
    eng::SceneManager::LoadScene("LoadingScene");
}

}  // namespace cat
