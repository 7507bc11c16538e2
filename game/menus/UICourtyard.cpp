#include "game/menus/UICourtyard.h"

#include "engine/scene/ObjectQueries.h"
#include "engine/ui/UiActions.h"
#include "game/menus/MenuSceneChange.h"
#include "game/menus/WalkMenuSound.h"
#include "game/startup/PlayerPrefsKey.h"

namespace cat {

void UICourtyard::VisitFields(eng::FieldVisitor& f) {
    f("IsOldControl", IsOldControl);
    f("EnterButton", EnterButton);
    f("ExitButton", ExitButton);
    f("JumpButton", JumpButton);
    f("ClickClip", ClickClip);
    f("MoveControl", MoveControl);
    f("CurrentTheme", CurrentTheme);
}

void UICourtyard::RegisterActions() {
    eng::UiActions::Register<UICourtyard>("Jump", &UICourtyard::Jump);
    eng::UiActions::Register<UICourtyard>("HideEnterButton", &UICourtyard::HideEnterButton);
    eng::UiActions::Register<UICourtyard>("EnterClick", &UICourtyard::EnterClick);
    eng::UiActions::Register<UICourtyard>("ExitClick", &UICourtyard::ExitClick);
    eng::UiActions::Register<UICourtyard>("BackToMain", &UICourtyard::BackToMain);
    eng::UiActions::Register<UICourtyard>("GoToInDoor", &UICourtyard::GoToInDoor);
}

void UICourtyard::Awake() {
    // Destroys the older menu's whole game object, not just the component. The comparison with
    // this keeps a menu that is already the instance from destroying itself.
    if (Instance && Instance.get() != this) eng::Object::Destroy(&Instance->gameObject());
    Instance = this;
    // A movement reference set in the scene wins; the search only fills an empty one.
    if (IsOldControl && !MoveControl) MoveControl = eng::FindObjectOfType<PlayerMove>();
    MenuSceneChange::SetTouchControls(true);  // the previous scene may have left them off
}

// An empty reference is skipped, which lets a scene leave a button out.
void UICourtyard::Show(const eng::Ref<eng::GameObject>& button, bool show) {
    if (button) button->SetActive(show);
}

void UICourtyard::Jump() {
    WalkMenuSound::Play(ClickClip);
    if (MoveControl) MoveControl->Jump(1);
}

void UICourtyard::ShowEnterButton(eng::Behaviour* theme) {
    CurrentTheme = theme;
    Show(EnterButton, true);
}

void UICourtyard::HideEnterButton() { Show(EnterButton, false); }

ThemeRide* UICourtyard::Theme() const { return dynamic_cast<ThemeRide*>(CurrentTheme.get()); }

void UICourtyard::EnterClick() {
    if (auto* theme = Theme()) theme->Enter();
    Show(EnterButton, false);
    Show(ExitButton, true);
    Show(JumpButton, false);
}

void UICourtyard::ExitClick() {
    if (auto* theme = Theme()) theme->Exit();
    Show(ExitButton, false);
    Show(JumpButton, true);
}

void UICourtyard::Leave(const char* sceneName, float fadeSeconds) {
    WalkMenuSound::Play(ClickClip);
    // CurrentState is shared between scenes, so it is reset before the load; otherwise the next
    // scene would begin in the state left here.
    PlayerPrefsKey::CurrentState = PlayerState::Control;
    if (IsOldControl) MenuSceneChange::SetTouchControls(false);
    MenuSceneChange::LoadViaAds(sceneName, fadeSeconds);
}

void UICourtyard::BackToMain() { Leave("MainScene", 0.25f); }

void UICourtyard::GoToInDoor() { Leave("InDoorScene", 0.5f); }

}  // namespace cat
