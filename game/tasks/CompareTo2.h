#pragma once
// Success when the two strings are equal (exactly, case-sensitive).
#include "engine/bt/Conditional.h"
#include "engine/bt/SharedTypes.h"

namespace cat::tasks {

class CompareTo2 : public eng::bt::Conditional {
    PAW_TASK(CompareTo2)
    eng::bt::SharedString firstString;
    eng::bt::SharedString secondString;

    void VisitFields(eng::FieldVisitor& f) override {
        f("firstString", firstString);
        f("secondString", secondString);
    }
    eng::bt::TaskStatus OnUpdate() override {
        return firstString.Value() == secondString.Value() ? eng::bt::TaskStatus::Success : eng::bt::TaskStatus::Failure;
    }
};

}  // namespace cat::tasks
