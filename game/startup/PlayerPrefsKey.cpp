#include "game/startup/PlayerPrefsKey.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/ui/EventSystem.h"
#include "game/wallet/CoinWallet.h"

namespace cat {
void PlayerPrefsKey::ResetStatics() {
    // These values repeat the initialisers in the header, so a change to one has to be made in
    // both.
    IsShowAdsBefore = false;
    IsShowNetMore = false;
    ClickButtonTimes = 0;
    ShowAdsTimes = 1;
    CurrentState = PlayerState::Control;
    SafeArea = {0, 0, 480, 800};
    BannerHeight = 50;
    AlreadySetBanner = false;
    SceneChangeTimes = 0;
    ShowSceneAdsTimes = 1;
    MoreCloseTime = 0;
    BannerHeightChanged.Clear();
}

// With ShowSceneAdsTimes at 1, 2 and 3 the threshold is 1, 3 and 5 scene changes, so raising it by
// one asks for two more changes.
bool PlayerPrefsKey::CanShowAds() { return SceneChangeTimes >= 2 * ShowSceneAdsTimes - 1; }

bool PlayerPrefsKey::IsMouseOverUGUI() {
    // For half a second after MoreCloseTime every touch counts as the interface's, even with no
    // finger down.
    if (eng::Time::time() - MoreCloseTime <= 0.5f) return true;
    if (eng::Input::touchCount() == 0) return false;
    eng::EventSystem* events = eng::EventSystem::current();
    return events && events->IsPointerOverGameObject(eng::Input::GetTouch(0).fingerId);
}

void PlayerPrefsKey::UpdateBannerHeight(float heightInPixel) {
    if (heightInPixel == 0) return;
    AlreadySetBanner = true;
    float width = static_cast<float>(eng::Screen::width());
    float height = static_cast<float>(eng::Screen::height());
    // The screen height cancels out, leaving pixels scaled to a 480-unit-wide layout: 100 pixels
    // on a 960-pixel screen become 50.
    BannerHeight = (height / (width / 480.0f)) * heightInPixel / height;
    BannerHeightChanged.Raise();
}

void PlayerPrefsKey::AddGameCoins(int Coins) { CoinWallet::Add(Coins); }

int PlayerPrefsKey::GetGameCoins() { return CoinWallet::Coins(); }

}  // namespace cat
