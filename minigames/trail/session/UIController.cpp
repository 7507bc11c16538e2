#include "minigames/trail/session/UIController.h"

#include "minigames/trail/session/GameManager.h"

namespace Brooktail {

void UIController::VisitFields(eng::FieldVisitor& f) {
    f("container", container);
    f("playButton", playButton);
}

void UIController::OnEnable() {
    WhileEnabled(GameManager::GameStateChanged.Connect([this](GameState state, GameState) { OnGameStateChanged(state); }));
    if (playButton) WhileEnabled(playButton->onClick.Connect([this] { OnPlay(); }));
}

void UIController::OnPlay() {
    if (GameManager::Instance) GameManager::Instance->StartNewSession();
}

void UIController::OnGameStateChanged(GameState state) {
    if (!container) return;
    // Other states leave the panel alone: once Playing has hidden it, it stays hidden through
    // Paused and GameOver until Prepare comes round.
    if (state == GameState::Prepare) container->SetActive(true);
    if (state == GameState::Playing) container->SetActive(false);
}

}  // namespace Brooktail
