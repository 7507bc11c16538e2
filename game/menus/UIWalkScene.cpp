#include "game/menus/UIWalkScene.h"

#include "engine/scene/ObjectQueries.h"
#include "engine/ui/UiActions.h"
#include "game/menus/MenuSceneChange.h"
#include "game/menus/WalkMenuSound.h"
#include "game/startup/PlayerPrefsKey.h"

namespace cat {

void UIWalkScene::VisitFields(eng::FieldVisitor& f) {
    f("SelectManager", SelectManager);
    f("MainPanel", MainPanel);
    f("ButtonAudio", ButtonAudio);
}

void UIWalkScene::RegisterActions() {
    eng::UiActions::Register<UIWalkScene>("BackToMain", &UIWalkScene::BackToMain);
    eng::UiActions::Register<UIWalkScene>("GoToOut", &UIWalkScene::GoToOut);
}

void UIWalkScene::Awake() {
    Instance = this;
    if (!SelectManager) SelectManager = eng::FindObjectOfType<SelectionButtons>();
    MenuSceneChange::HideBanner();
    // The on-screen controls are one switch for the whole run: a scene left with them off
    // (leaving in laser mode or while scratching) must not hand that on to this one.
    MenuSceneChange::SetTouchControls(true);
}

void UIWalkScene::BackToMain() {
    if (SelectManager) SelectManager->HideAllButton();
    WalkMenuSound::Play(ButtonAudio);
    PlayerPrefsKey::CurrentState = PlayerState::Control;
    MenuSceneChange::LoadViaAds("MainScene", 0.25f);
}

void UIWalkScene::GoToOut() {
    if (SelectManager) SelectManager->HideAllButton();
    WalkMenuSound::Play(ButtonAudio);
    PlayerPrefsKey::CurrentState = PlayerState::Control;
    MenuSceneChange::LoadViaAds("OutScene", 0.5f);
}

}  // namespace cat
