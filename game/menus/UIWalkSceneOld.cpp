#include "game/menus/UIWalkSceneOld.h"

#include "engine/scene/ObjectQueries.h"
#include "engine/ui/UiActions.h"
#include "game/menus/MenuSceneChange.h"
#include "game/menus/WalkMenuSound.h"
#include "game/startup/PlayerPrefsKey.h"

namespace cat {

void UIWalkSceneOld::VisitFields(eng::FieldVisitor& f) {
    f("MoveControl", MoveControl);
    f("SelectManager", SelectManager);
    f("MainPanel", MainPanel);
    f("ButtonJump", ButtonJump);
    f("ButtonScratch", ButtonScratch);
    f("ButtonAgent", ButtonAgent);
    f("ButtonExitAgent", ButtonExitAgent);
    f("JumpProgress", JumpProgress);
    f("LaserLine", LaserLine);
    f("ScratchAudio", ScratchAudio);
    f("ButtonAudio", ButtonAudio);
}

void UIWalkSceneOld::RegisterActions() {
    eng::UiActions::Register<UIWalkSceneOld>("BackToMain", &UIWalkSceneOld::BackToMain);
    eng::UiActions::Register<UIWalkSceneOld>("GoToOut", &UIWalkSceneOld::GoToOut);
    eng::UiActions::Register<UIWalkSceneOld>("JumpPress", &UIWalkSceneOld::JumpPress);
    eng::UiActions::Register<UIWalkSceneOld>("ScratchingState", &UIWalkSceneOld::ScratchingState);
    eng::UiActions::Register<UIWalkSceneOld>("ScratchingClick", &UIWalkSceneOld::ScratchingClick);
    eng::UiActions::Register<UIWalkSceneOld>("StartLaserLine", &UIWalkSceneOld::StartLaserLine);
    eng::UiActions::Register<UIWalkSceneOld>("EndLaserLine", &UIWalkSceneOld::EndLaserLine);
}

void UIWalkSceneOld::Awake() {
    Instance = this;
    if (!MoveControl) MoveControl = eng::FindObjectOfType<PlayerMove>();
    if (!SelectManager) SelectManager = eng::FindObjectOfType<SelectionButtons>();
    MenuSceneChange::HideBanner();
    // The on-screen controls are one switch for the whole run: a scene left with them off
    // (leaving in laser mode or while scratching) must not hand that on to this one.
    MenuSceneChange::SetTouchControls(true);
}

void UIWalkSceneOld::Show(const eng::Ref<eng::GameObject>& button, bool show) {
    if (button) button->SetActive(show);
}

void UIWalkSceneOld::HideSelection() {
    if (SelectManager) SelectManager->HideAllButton();
}

void UIWalkSceneOld::Leave(const char* sceneName, float fadeSeconds) {
    HideSelection();
    WalkMenuSound::Play(ButtonAudio);
    PlayerPrefsKey::CurrentState = PlayerState::Control;
    MenuSceneChange::SetTouchControls(false);
    MenuSceneChange::LoadViaAds(sceneName, fadeSeconds);
}

void UIWalkSceneOld::BackToMain() { Leave("MainScene", 0.25f); }

void UIWalkSceneOld::GoToOut() { Leave("OutScene", 0.5f); }

float UIWalkSceneOld::Charge() const { return JumpProgress ? JumpProgress->fillAmount() : 0.0f; }

void UIWalkSceneOld::SetCharge(float value) {
    if (JumpProgress) JumpProgress->fillAmount(value);
}

void UIWalkSceneOld::JumpPress(bool State) {
    HideSelection();
    if (!State) {
        if (m_charging && Charge() != 0) ReleaseJump();
        return;
    }
    WalkMenuSound::Play(ButtonAudio);
    if (!MoveControl || !MoveControl->IsCanJump() || m_charging) return;
    m_charging = true;
    SetCharge(kChargeStart);
    InvokeRepeating([this] { ChargeStep(); }, 0, kChargeInterval);
}

void UIWalkSceneOld::ChargeStep() {
    const float next = Charge() + kChargeStep;
    // From 0.1 in steps of 0.02 the bar needs about 45 steps, so roughly 0.45 s of holding ends in
    // an automatic jump.
    if (next < 1) return SetCharge(next);
    SetCharge(1);
    ReleaseJump();
}

void UIWalkSceneOld::ReleaseJump() {
    CancelInvoke();
    m_charging = false;
    // Read the charge before SetCharge(0) wipes it, as no other copy exists. Jump ignores the call
    // if the cat has lost the ground meanwhile, and the charge is then spent without a jump.
    if (MoveControl) MoveControl->Jump(Charge());
    SetCharge(0);
}

void UIWalkSceneOld::ScratchingState(bool show) { Show(ButtonScratch, show); }

void UIWalkSceneOld::ScratchingClick() {
    WalkMenuSound::Play(ButtonAudio);
    HideSelection();
    MenuSceneChange::SetTouchControls(false);
    Show(ButtonJump, false);
    Show(ButtonScratch, false);
    Show(ButtonAgent, false);
    if (MoveControl) MoveControl->Scratching();
    if (ScratchAudio) ScratchAudio->Play();
    StartCoroutine(ScratchThenBack());
}

// ButtonScratch is not brought back here; it reappears through ScratchingState(true).
eng::Co UIWalkSceneOld::ScratchThenBack() {
    co_await eng::Wait::Seconds(kScratchSeconds);
    if (ScratchAudio) ScratchAudio->Stop();
    if (MoveControl) MoveControl->ScratchingBack();
    MenuSceneChange::SetTouchControls(true);
    Show(ButtonJump, true);
    Show(ButtonAgent, true);
}

void UIWalkSceneOld::StartLaserLine() {
    WalkMenuSound::Play(ButtonAudio);
    HideSelection();
    Show(ButtonJump, false);
    Show(ButtonAgent, false);
    Show(ButtonScratch, false);
    Show(ButtonExitAgent, true);
    Show(LaserLine, true);
    if (MoveControl) MoveControl->Agent();
    MenuSceneChange::SetTouchControls(false);
}

void UIWalkSceneOld::EndLaserLine() {
    WalkMenuSound::Play(ButtonAudio);
    Show(ButtonJump, true);
    Show(ButtonAgent, true);
    Show(ButtonExitAgent, false);
    Show(LaserLine, false);
    if (MoveControl) MoveControl->StopAgent();
    MenuSceneChange::SetTouchControls(true);
}

}  // namespace cat
