#pragma once
// Success while value is below threshold: how the cat's tree asks whether a need is low.
#include "engine/bt/Conditional.h"
#include "engine/bt/SharedTypes.h"

namespace cat::tasks {

class IsBelow : public eng::bt::Conditional {
    PAW_TASK(IsBelow)
    eng::bt::SharedFloat value;
    eng::bt::SharedFloat threshold;

    void VisitFields(eng::FieldVisitor& f) override {
        f("value", value);
        f("threshold", threshold);
    }
    eng::bt::TaskStatus OnUpdate() override {
        return value.Value() < threshold.Value() ? eng::bt::TaskStatus::Success : eng::bt::TaskStatus::Failure;
    }
};

}  // namespace cat::tasks
