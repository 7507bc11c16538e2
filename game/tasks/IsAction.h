#pragma once
// Takes the player's action request ("IsAction") once: the flag goes false, the voice repeat is
// told the cat is busy, Success. Without a request, Failure.
#include "engine/bt/Conditional.h"
#include "engine/bt/SharedTypes.h"
#include "game/tasks/CatTaskSupport.h"

namespace cat::tasks {

class IsAction : public eng::bt::Conditional {
    PAW_TASK(IsAction)
    eng::bt::SharedBool IsActionValue;

    void VisitFields(eng::FieldVisitor& f) override { f("IsActionValue", IsActionValue); }
    eng::bt::TaskStatus OnUpdate() override {
        if (!IsActionValue.Value()) return eng::bt::TaskStatus::Failure;
        IsActionValue = false;
        RequestRepeatState(gameObject(), RepeatStates::PlayAction);
        return eng::bt::TaskStatus::Success;
    }
};

}  // namespace cat::tasks
