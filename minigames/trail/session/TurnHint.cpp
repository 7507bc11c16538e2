/*
 * Chooses the turn hint afresh on each update from the game state, the leader and the flock,
 * keeping no turn state of its own.
 */
#include "minigames/trail/session/TurnHint.h"

#include "minigames/trail/session/GameManager.h"
#include "minigames/trail/session/GameSessionController.h"

namespace Brooktail {

void TurnHint::VisitFields(eng::FieldVisitor& f) {
    f("hintText", hintText);
    f("session", session);
}

void TurnHint::Update() {
    if (!hintText) return;
    auto* s = dynamic_cast<GameSessionController*>(session.get());
    bool playing = GameManager::Instance && GameManager::Instance->State() == GameState::Playing;
    const char* hint = "";
    if (playing && s && s->Leader() && s->Flock()) {
        // The leader is asked first, so while it moves the player is told to watch even if the
        // flock may already move.
        if (s->Leader()->IsMoving()) hint = kWatch;
        else if (s->Flock()->allowToMove) hint = kYourTurn;
    }
    if (hintText->text != hint) hintText->text = hint;
}

}  // namespace Brooktail
