#pragma once
// Takes a touch of a prop once: HasTouch goes false and the task answers Success; else Failure.
#include "engine/bt/Conditional.h"
#include "engine/bt/SharedTypes.h"

namespace cat::tasks {

class HasTouchProps : public eng::bt::Conditional {
    PAW_TASK(HasTouchProps)
    eng::bt::SharedBool HasTouch;

    void VisitFields(eng::FieldVisitor& f) override { f("HasTouch", HasTouch); }
    eng::bt::TaskStatus OnUpdate() override {
        if (!HasTouch.Value()) return eng::bt::TaskStatus::Failure;
        HasTouch = false;
        return eng::bt::TaskStatus::Success;
    }
};

}  // namespace cat::tasks
