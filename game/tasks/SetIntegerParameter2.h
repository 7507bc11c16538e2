#pragma once
// Sets an integer of the cat's animator; with setOnce the old value comes back one frame later.
#include <cstdint>

#include "engine/bt/SharedTypes.h"
#include "game/tasks/AnimatorTask.h"

namespace cat::tasks {

class SetIntegerParameter2 : public AnimatorTask {
    PAW_TASK(SetIntegerParameter2)
    eng::bt::SharedString paramaterName;
    eng::bt::SharedInt intValue;
    bool setOnce = false;
    int32_t hashID = 0;

    void VisitFields(eng::FieldVisitor& f) override;
    eng::bt::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    static eng::Co ResetValue(eng::Ref<eng::Animator> animator, int32_t hash, int value);
};

}  // namespace cat::tasks
