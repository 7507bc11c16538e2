#pragma once
// The main menu built in code beside a running ad manager: its panels (all closed), the voice
// panel, and the walk button's pulse, so that a test can open any mix of them and press the
// back key.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "game/menus/ButtonPulse.h"
#include "game/promo/MoreAppsHandler.h"
#include "game/screenshot/ScreenShotControl.h"
#include "game/menus/UIOutDoor.h"
#include "game/voice/UIMixer.h"
#include "tests/game/ads/AdsFixture.h"

namespace cat::test {

class MainMenuFixture : public AdsFixture {
public:
    MainMenuFixture() {
        StartAndSettle();
        eng::GameObject* root = h.Create("Menu");
        eng::GameObject* mixerObject = h.Create("Voice");
        mixer = mixerObject->AddComponent<UIMixer>();
        mixer->HideAds = true;
        mixer->MixerPanel = Panel("MixerPanel");
        eng::GameObject* walk = h.Create("WalkButton");
        pulse = walk->AddComponent<ButtonPulse>();
        pulse->enabled(false);
        menu = root->AddComponent<UIOutDoor>();
        menu->MixerSet = mixer;
        menu->MainPanel = Panel("MainPanel", true);
        menu->ExitActionPanel = Panel("ExitActionPanel");
        menu->MoreAppPanel = Panel("MoreAppPanel");
        menu->RatePanel = Panel("RatePanel");
        menu->DownLoadPanel = Panel("DownLoadPanel");
        menu->ExitPanel = Panel("ExitPanel");
        menu->WalkAnimator = pulse;
        photo = h.Create("Photo")->AddComponent<ScreenShotControl>();
        photo->ScreenShotPanel = Panel("ScreenShotPanel");
        menu->ScreenShot = photo;
        // The more-apps page as the back key meets it (its downloads are not started here).
        MoreAppsHandler::Instance = h.Create("MoreApps")->AddComponent<MoreAppsHandler>();
        MoreAppsHandler::Instance->_moreAppsPanel = Panel("MoreAppsPage");
    }

    eng::GameObject* Panel(const char* name, bool open = false) {
        eng::GameObject* panel = h.Create(name);
        panel->SetActive(open);
        return panel;
    }
    // One press of the back key, as the player's device delivers it.
    void PressBack() {
        eng::Input::Service().KeyDown(eng::KeyCode::Escape);
        h.Step();
        eng::Input::Service().KeyUp(eng::KeyCode::Escape);
        h.Step();
    }
    bool BannerShown() const { return manager->IsUpperBanner || manager->IsLowerBanner; }

    UIOutDoor* menu = nullptr;
    UIMixer* mixer = nullptr;
    ButtonPulse* pulse = nullptr;
    ScreenShotControl* photo = nullptr;
};

}  // namespace cat::test
