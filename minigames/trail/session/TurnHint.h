#pragma once
// A line on the in-game screen saying whose move it is: while the leader hops the player
// watches, then it is the player's turn.
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace Brooktail {

class TurnHint : public eng::Behaviour {
    PAW_COMPONENT(TurnHint)

    static constexpr const char* kWatch = "Watch the trail...";
    static constexpr const char* kYourTurn = "Your turn!";

    eng::Ref<eng::Text> hintText;
    eng::Ref<eng::Behaviour> session;  // the GameSessionController

    void VisitFields(eng::FieldVisitor& f) override;

protected:
    void Update() override;
};

}  // namespace Brooktail
