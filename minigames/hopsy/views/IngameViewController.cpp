#include "minigames/hopsy/views/IngameViewController.h"

#include "engine/scene/GameObject.h"
#include "minigames/hopsy/loop/IngameManager.h"
#include "minigames/hopsy/views/EndGameViewController.h"
#include "minigames/hopsy/views/PlayingViewController.h"
#include "minigames/hopsy/views/ReviveViewController.h"

namespace Tidewell {

void IngameViewController::VisitFields(eng::FieldVisitor& f) {
    f("playingViewControl", playingViewControl);
    f("reviveViewControl", reviveViewControl);
    f("endGameViewControl", endGameViewControl);
}

PlayingViewController* IngameViewController::PlayingViewControl() const { return playingViewControl.get(); }
ReviveViewController* IngameViewController::ReviveViewControl() const { return reviveViewControl.get(); }
EndGameViewController* IngameViewController::EndGameViewControl() const { return endGameViewControl.get(); }

void IngameViewController::OnShow() {
    WhileShown(IngameManager::GameStateChanged.Connect([this](IngameState state) { OnGameStateChanged(state); }));
}

void IngameViewController::OnDisable() { StopAllCoroutines(); }

void IngameViewController::ShowOnly(ViewController* view) {
    ViewController* views[] = {playingViewControl.get(), reviveViewControl.get(), endGameViewControl.get()};
    for (ViewController* other : views)
        if (other && other != view) other->gameObject().SetActive(false);
    if (!view) return;
    view->gameObject().SetActive(true);
    view->Show();
}

void IngameViewController::OnGameStateChanged(IngameState state) {
    StopAllCoroutines();  // a sub-view still waiting to open gives way to the newer state
    switch (state) {
        case IngameState::Ingame_Playing:
            ShowOnly(playingViewControl.get());
            break;
        case IngameState::Ingame_Revive: StartCoroutine(CRShowRevive()); break;
        default: StartCoroutine(CRShowEndGame()); break;
    }
}

eng::Co IngameViewController::CRShowRevive() {
    co_await eng::Wait::Seconds(kSubViewDelay);
    ShowOnly(reviveViewControl.get());
}

eng::Co IngameViewController::CRShowEndGame() {
    co_await eng::Wait::Seconds(kSubViewDelay);
    ShowOnly(endGameViewControl.get());
}

}  // namespace Tidewell
