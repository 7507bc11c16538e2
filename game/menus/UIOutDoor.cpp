/*
 * Drives the main menu. Buttons arrive through the names given in RegisterActions, the back key
 * through Update and BackKey. No record is kept of what is open: each panel's own active flag
 * answers that. The rate and exit panels go through OpenPausingPanel and ClosePausingPanel, which
 * keep time scale and banner in step, while the handlers that leave the scene hide the banner and
 * pass on to MenuSceneChange. Other classes reach the menu through the static instance, for
 * example to set CurrentLink before calling ShowDownLoad.
 */
#include "game/menus/UIOutDoor.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/Application.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiActions.h"
#include "game/ads/MobileAdsManager.h"
#include "game/menus/MenuLinks.h"
#include "game/menus/MenuSceneChange.h"
#include "game/menus/MiniGamePending.h"
#include "game/promo/CrossPromoController.h"
#include "game/promo/MoreAppsHandler.h"
#include "game/startup/MenuBanner.h"
#include "game/startup/PlayerPrefsKey.h"

namespace cat {

namespace {

// An empty reference counts as closed, so callers need no test of their own for panels the scene
// leaves out.
bool IsOpenPanel(const eng::Ref<eng::GameObject>& panel) { return panel && panel->activeSelf(); }

bool MoreAppsPageOpen() { return MoreAppsHandler::Instance && IsOpenPanel(MoreAppsHandler::Instance->_moreAppsPanel); }

// Uses the handler without a null test; call it only after MoreAppsPageOpen has returned true.
void HideMoreAppsPage() { MoreAppsHandler::Instance->HideMoreApp(); }

// The promotion window at the main menu's start, when its controller says one is due.
void ShowPromoWindowWhenDue() {
    auto* promo = CrossPromoController::Instance.get();
    if (promo && promo->CanShowAds(12)) promo->ShowPromoWindow();
}

}  // namespace

void UIOutDoor::VisitFields(eng::FieldVisitor& f) {
    f("playerSet", playerSet);
    f("ScreenShot", ScreenShot);
    f("MixerSet", MixerSet);
    f("MainPanel", MainPanel);
    f("MoreAppPanel", MoreAppPanel);
    f("RatePanel", RatePanel);
    f("ExitPanel", ExitPanel);
    f("DownLoadPanel", DownLoadPanel);
    f("ExitActionPanel", ExitActionPanel);
    f("WalkAnimator", WalkAnimator);
    f("CurrentLink", CurrentLink);
    f("BannerAnchor", BannerAnchor);
}

void UIOutDoor::RegisterActions() {
    eng::UiActions::Register<UIOutDoor>("GoToWalk", &UIOutDoor::GoToWalk);
    eng::UiActions::Register<UIOutDoor>("GoToOut", &UIOutDoor::GoToOut);
    eng::UiActions::Register<UIOutDoor>("SmallGames", &UIOutDoor::SmallGames);
    eng::UiActions::Register<UIOutDoor>("ClickPlayerAni", &UIOutDoor::ClickPlayerAni);
    eng::UiActions::Register<UIOutDoor>("EnterAction", &UIOutDoor::EnterAction);
    eng::UiActions::Register<UIOutDoor>("ExitAction", &UIOutDoor::ExitAction);
    eng::UiActions::Register<UIOutDoor>("ShowMoreApp", &UIOutDoor::ShowMoreApp);
    eng::UiActions::Register<UIOutDoor>("CloseMoreApp", &UIOutDoor::CloseMoreApp);
    eng::UiActions::Register<UIOutDoor>("ShowDownLoad", &UIOutDoor::ShowDownLoad);
    eng::UiActions::Register<UIOutDoor>("CloseDownLoad", &UIOutDoor::CloseDownLoad);
    eng::UiActions::Register<UIOutDoor>("DownLoad", &UIOutDoor::DownLoad);
    eng::UiActions::Register<UIOutDoor>("ShowRatePanel", &UIOutDoor::ShowRatePanel);
    eng::UiActions::Register<UIOutDoor>("CloseRatePanel", &UIOutDoor::CloseRatePanel);
    eng::UiActions::Register<UIOutDoor>("Rate", &UIOutDoor::Rate);
    eng::UiActions::Register<UIOutDoor>("Share", &UIOutDoor::Share);
    eng::UiActions::Register<UIOutDoor>("ShowExitPanel", &UIOutDoor::ShowExitPanel);
    eng::UiActions::Register<UIOutDoor>("HideExitPanel", &UIOutDoor::HideExitPanel);
    eng::UiActions::Register<UIOutDoor>("Exit", &UIOutDoor::Exit);
}

// Static, so that it can be passed as a plain function and still answer when no menu exists.
eng::TextAnchor UIOutDoor::CurrentBannerAnchor() {
    return instance ? instance->BannerAnchor : eng::TextAnchor::LowerCenter;
}

void UIOutDoor::Awake() {
    instance = this;
    // Hands over the function, not a value, so the anchor is read from whichever menu is current
    // at the time of the call.
    MenuBanner::Plug(&UIOutDoor::CurrentBannerAnchor);
}

void UIOutDoor::Start() {
    // References set in the scene are kept; the searches only fill empty ones.
    if (!playerSet) playerSet = eng::FindObjectOfType<PlayerAniController>();
    if (!ScreenShot) ScreenShot = eng::FindObjectOfType<ScreenShotControl>();
    if (MixerSet) MixerSet->Init();
    // The time scale is global, so a pause left over from before would otherwise freeze this
    // scene.
    eng::Time::timeScale(1);
    ShowBanner();
    // The stored flag reads 0 until GoToWalk writes 1, so the button pulses on every visit to the
    // menu before the first walk.
    if (eng::PlayerPrefs::GetInt(PlayerPrefsKey::HaveEnterWalk, 0) == 0 && WalkAnimator) WalkAnimator->enabled(true);
    if (!PlayerPrefsKey::IsShowNetMore) ShowPromoWindowWhenDue();
}

void UIOutDoor::Update() {
    if (eng::Input::GetKeyDown(eng::KeyCode::Escape)) BackKey();
}

// Each branch returns, so one press closes one item, and the order of the tests decides which goes
// first. With the rate panel and the photo preview both open, the first press closes the rate
// panel and the second the preview.
void UIOutDoor::BackKey() {
    if (IsOpen(MoreAppPanel)) return CloseMoreApp();
    if (IsOpen(RatePanel)) return CloseRatePanel();
    if (IsOpen(DownLoadPanel)) return CloseDownLoad();
    if (IsOpen(ExitPanel)) return HideExitPanel();
    if (ScreenShotPanelOpen()) return ScreenShot->CloseScreenShot();
    if (MoreAppsPageOpen()) return HideMoreAppsPage();
    if (MixerSet && IsOpen(MixerSet->MixerPanel)) return MixerSet->HidePanel();
    // Reached only when none of the tests above found something open.
    ShowExitPanel();
}

bool UIOutDoor::IsOpen(const eng::Ref<eng::GameObject>& panel) { return IsOpenPanel(panel); }

// A shorter list than the one in BackKey: the mixer panel and the page of MoreAppsHandler are not
// counted. ShowNativeApp asks this before it offers a link.
bool UIOutDoor::IsAnyPanelOpen() const {
    return IsOpen(MoreAppPanel) || IsOpen(RatePanel) || IsOpen(DownLoadPanel) || IsOpen(ExitPanel) ||
           ScreenShotPanelOpen();
}

bool UIOutDoor::ScreenShotPanelOpen() const { return ScreenShot && IsOpen(ScreenShot->ScreenShotPanel); }

void UIOutDoor::ShowBanner() {
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->ShowBannerAds(BannerAnchor);
}

void UIOutDoor::GoToWalk() {
    // Stored before leaving, so that the next Start finds it and no longer switches the pulse on.
    eng::PlayerPrefs::SetInt(PlayerPrefsKey::HaveEnterWalk, 1);
    MenuSceneChange::HideBanner();
    MenuSceneChange::LoadViaAds("InDoorScene", 0.25f);
}

void UIOutDoor::GoToOut() {
    MenuSceneChange::HideBanner();
    MenuSceneChange::LoadViaAds("OutScene", 0.25f);
}

void UIOutDoor::SmallGames(std::string sceneName) {
    // The name must be taken before the load, while this menu's scene is still the active one.
    eng::PlayerPrefs::SetString(PlayerPrefsKey::PreviousScene, eng::SceneManager::GetActiveScene().name());
    MenuSceneChange::HideBanner();
    // The file test decides between the real scene and the placeholder, so a button may name a
    // mini-game whose scene file does not exist.
    if (MenuSceneChange::SceneInAssets(sceneName)) return MenuSceneChange::LoadDirectly(sceneName);
    // A mini-game that has not joined the game yet: a small scene says so and leads back.
    MiniGamePending::RequestedScene = sceneName;
    MenuSceneChange::LoadDirectly(MiniGamePending::kSceneName);
}

void UIOutDoor::ClickPlayerAni(std::string name) {
    if (playerSet) playerSet->AnimalAniSet(name);
}

// Swaps the main panel for the one with the way back; ExitAction is the exact reverse. Neither
// touches the time scale or the banner.
void UIOutDoor::EnterAction() {
    if (MainPanel) MainPanel->SetActive(false);
    if (ExitActionPanel) ExitActionPanel->SetActive(true);
}

void UIOutDoor::ExitAction() {
    if (MainPanel) MainPanel->SetActive(true);
    if (ExitActionPanel) ExitActionPanel->SetActive(false);
}

void UIOutDoor::ShowMoreApp() {
    // Does nothing while a photo is being taken or its preview is open.
    if ((ScreenShot && ScreenShot->IsTakeShot) || ScreenShotPanelOpen()) return;
    MenuSceneChange::HideBanner();
    if (MoreAppPanel) MoreAppPanel->SetActive(true);
}

// Unlike the rate and exit panels, this one does not pause the game, so only the banner has to be
// restored.
void UIOutDoor::CloseMoreApp() {
    ShowBanner();
    if (MoreAppPanel) MoreAppPanel->SetActive(false);
}

// The caller sets CurrentLink first, as UIMore and ShowNativeApp do. The panel neither pauses the
// game nor hides the banner.
void UIOutDoor::ShowDownLoad() {
    if (DownLoadPanel) DownLoadPanel->SetActive(true);
}

void UIOutDoor::CloseDownLoad() {
    if (DownLoadPanel) DownLoadPanel->SetActive(false);
}

// CurrentLink is not cleared when the panel closes; it keeps its value until another offer
// replaces it.
void UIOutDoor::DownLoad() { MenuLinks::OpenLink(CurrentLink); }

// Every call needs a matching ClosePausingPanel, or time stays stopped and the banner hidden.
void UIOutDoor::OpenPausingPanel(const eng::Ref<eng::GameObject>& panel) {
    eng::Time::timeScale(0);
    MenuSceneChange::HideBanner();
    if (panel) panel->SetActive(true);
}

// Not static like its counterpart, because ShowBanner reads this menu's BannerAnchor.
void UIOutDoor::ClosePausingPanel(const eng::Ref<eng::GameObject>& panel) {
    eng::Time::timeScale(1);
    if (panel) panel->SetActive(false);
    ShowBanner();
}

void UIOutDoor::ShowRatePanel() { OpenPausingPanel(RatePanel); }

void UIOutDoor::CloseRatePanel() { ClosePausingPanel(RatePanel); }

void UIOutDoor::Rate() {
    // Closing first sets the time running and asks for the banner again before the player is sent
    // to the store; Share keeps the same order.
    CloseRatePanel();
    MenuLinks::OpenLink(MenuLinks::OwnStoreLink());
}

void UIOutDoor::Share() {
    CloseRatePanel();
    MenuLinks::ShareGame();
}

void UIOutDoor::ShowExitPanel() { OpenPausingPanel(ExitPanel); }

void UIOutDoor::HideExitPanel() { ClosePausingPanel(ExitPanel); }

void UIOutDoor::Exit() {
    // This way out does not pass through ClosePausingPanel, so the pause set by the exit panel is
    // lifted here.
    eng::Time::timeScale(1);
    eng::Application::Quit();
}

}  // namespace cat
