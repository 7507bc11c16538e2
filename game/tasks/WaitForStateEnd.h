#pragma once
// Running while the current state of the animator layer, or the state it blends into, carries
// tagName; then Success. A negative layer means layer 0.
#include <string>

#include "engine/bt/SharedTypes.h"
#include "game/tasks/AnimatorTask.h"

namespace cat::tasks {

class WaitForStateEnd : public AnimatorTask {
    PAW_TASK(WaitForStateEnd)
    eng::bt::SharedString tagName;
    eng::bt::SharedInt layer = -1;

    void VisitFields(eng::FieldVisitor& f) override {
        f("tagName", tagName);
        f("layer", layer);
    }
    eng::bt::TaskStatus OnUpdate() override {
        if (!HasAnimator()) return eng::bt::TaskStatus::Failure;
        const int index = layer.Value() < 0 ? 0 : layer.Value();
        const bool inTagged = animator->GetCurrentAnimatorStateInfo(index).IsTag(tagName.Value()) ||
                              animator->GetNextAnimatorStateInfo(index).IsTag(tagName.Value());
        return inTagged ? eng::bt::TaskStatus::Running : eng::bt::TaskStatus::Success;
    }
    void OnReset() override {
        tagName = std::string();
        layer = -1;
    }
};

}  // namespace cat::tasks
