#pragma once
// The main menu of "MainScene": walk indoors, go out to the courtyard, start a mini-game, the
// cat's five actions, share, rate, more apps, the download panel and the exit panel; the back key
// closes what is open, one item per press, and offers the exit panel when nothing is.
//
//   Awake      becomes UIOutDoor::instance (the newest menu wins)
//   Start      finds the cat and the screenshot control, applies the stored voice, time scale 1,
//              banner at BannerAnchor, the walk button pulses until first used, the promotion
//              window when it is due
//   Update     the back key (Escape on the desktop)
// The rate and exit panels pause the game; every way of closing them sets the time scale to 1.
#include <string>

#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextAnchor.h"
#include "game/character/PlayerAniController.h"
#include "game/menus/ButtonPulse.h"
#include "game/screenshot/ScreenShotControl.h"
#include "game/voice/UIMixer.h"

namespace cat {

class UIOutDoor : public eng::Behaviour {
    PAW_COMPONENT(UIOutDoor)
    eng::Ref<PlayerAniController> playerSet;
    eng::Ref<ScreenShotControl> ScreenShot;
    eng::Ref<UIMixer> MixerSet;
    eng::Ref<eng::GameObject> MainPanel;
    eng::Ref<eng::GameObject> MoreAppPanel;
    eng::Ref<eng::GameObject> RatePanel;
    eng::Ref<eng::GameObject> ExitPanel;
    eng::Ref<eng::GameObject> DownLoadPanel;
    eng::Ref<eng::GameObject> ExitActionPanel;
    eng::Ref<ButtonPulse> WalkAnimator;
    std::string CurrentLink;
    eng::TextAnchor BannerAnchor = eng::TextAnchor::LowerCenter;

    static inline eng::Ref<UIOutDoor> instance;

    void VisitFields(eng::FieldVisitor& f) override;
    static void RegisterActions();

    void GoToWalk();
    void GoToOut();
    void SmallGames(std::string sceneName);
    void ClickPlayerAni(std::string name);
    void EnterAction();
    void ExitAction();
    void ShowMoreApp();
    void CloseMoreApp();
    void ShowDownLoad();
    void CloseDownLoad();
    void DownLoad();
    void ShowRatePanel();
    void CloseRatePanel();
    void Rate();
    void Share();
    void ShowExitPanel();
    void HideExitPanel();
    void Exit();
    // One press of the back key: closes the first open item, or opens the exit panel.
    void BackKey();
    // One of the more-games, rate, download and exit panels or the photo preview is open.
    bool IsAnyPanelOpen() const;

    // The menu's banner anchor, or lower centre while there is no main menu.
    static eng::TextAnchor CurrentBannerAnchor();

    static void ResetStatics() { instance = nullptr; }
    static inline eng::StaticsRegistration s_statics{&UIOutDoor::ResetStatics};  // every new App calls it

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowBanner();
    // A panel that pauses the game while it is open, with the banner hidden.
    static void OpenPausingPanel(const eng::Ref<eng::GameObject>& panel);
    void ClosePausingPanel(const eng::Ref<eng::GameObject>& panel);
    static bool IsOpen(const eng::Ref<eng::GameObject>& panel);
    bool ScreenShotPanelOpen() const;
};

}  // namespace cat
