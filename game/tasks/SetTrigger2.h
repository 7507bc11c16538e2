#pragma once
// Sets a trigger of the cat's animator.
#include "engine/bt/SharedTypes.h"
#include "game/tasks/AnimatorTask.h"

namespace cat::tasks {

class SetTrigger2 : public AnimatorTask {
    PAW_TASK(SetTrigger2)
    eng::bt::SharedString paramaterName;

    void VisitFields(eng::FieldVisitor& f) override { f("paramaterName", paramaterName); }
    eng::bt::TaskStatus OnUpdate() override {
        if (!HasAnimator()) return eng::bt::TaskStatus::Failure;
        animator->SetTrigger(paramaterName.Value());
        return eng::bt::TaskStatus::Success;
    }
    void OnReset() override { paramaterName = std::string(); }
};

}  // namespace cat::tasks
