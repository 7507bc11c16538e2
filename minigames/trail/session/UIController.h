#pragma once
// The play panel: shown while the game prepares, hidden once it plays; its button starts a
// new session.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "minigames/trail/session/GameState.h"

namespace Brooktail {

class UIController : public eng::Behaviour {
    PAW_COMPONENT(UIController)

    eng::Ref<eng::GameObject> container;
    eng::Ref<eng::Button> playButton;

    void VisitFields(eng::FieldVisitor& f) override;
    void OnPlay();

protected:
    void OnEnable() override;

private:
    void OnGameStateChanged(GameState state);
};

}  // namespace Brooktail
