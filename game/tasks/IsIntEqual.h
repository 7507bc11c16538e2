#pragma once
// Success while value equals compareTo: how the cat's tree asks which special action runs
// ("PropID").
#include "engine/bt/Conditional.h"
#include "engine/bt/SharedTypes.h"

namespace cat::tasks {

class IsIntEqual : public eng::bt::Conditional {
    PAW_TASK(IsIntEqual)
    eng::bt::SharedInt value;
    eng::bt::SharedInt compareTo;

    void VisitFields(eng::FieldVisitor& f) override {
        f("value", value);
        f("compareTo", compareTo);
    }
    eng::bt::TaskStatus OnUpdate() override {
        return value.Value() == compareTo.Value() ? eng::bt::TaskStatus::Success : eng::bt::TaskStatus::Failure;
    }
};

}  // namespace cat::tasks
