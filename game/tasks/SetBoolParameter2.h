#pragma once
// Sets a bool of the cat's animator. setOnce is kept for tree assets; the bool stays as set.
#include "engine/bt/SharedTypes.h"
#include "game/tasks/AnimatorTask.h"

namespace cat::tasks {

class SetBoolParameter2 : public AnimatorTask {
    PAW_TASK(SetBoolParameter2)
    eng::bt::SharedString paramaterName;
    eng::bt::SharedBool boolValue;
    bool setOnce = false;

    void VisitFields(eng::FieldVisitor& f) override {
        f("paramaterName", paramaterName);
        f("boolValue", boolValue);
        f("setOnce", setOnce);
    }
    eng::bt::TaskStatus OnUpdate() override {
        if (!HasAnimator()) return eng::bt::TaskStatus::Failure;
        animator->SetBool(paramaterName.Value(), boolValue.Value());
        return eng::bt::TaskStatus::Success;
    }
    void OnReset() override {
        paramaterName = std::string();
        boolValue = false;
    }
};

}  // namespace cat::tasks
