/*
 * Shows or hides the play panel as the game state changes, and passes a click on the play button
 * to GameManager. Both subscriptions last from OnEnable to OnDisable.
 */
#include "minigames/trail/session/UIController.h"

#include "minigames/trail/session/GameManager.h"

namespace Brooktail {

void UIController::VisitFields(eng::FieldVisitor& f) {
    f("container", container);
    f("playButton", playButton);
}

void UIController::OnEnable() {
    stateToken = GameManager::GameStateChanged.Subscribe([this](GameState state, GameState) { OnGameStateChanged(state); });
    if (playButton) clickToken = playButton->onClick.Subscribe([this] { OnPlay(); });
}

void UIController::OnDisable() {
    GameManager::GameStateChanged.Unsubscribe(stateToken);
    if (playButton) playButton->onClick.Unsubscribe(clickToken);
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
