#pragma once
// Runs its children in order until one succeeds (Success) or all have failed (Failure).
#include "engine/bt/Composite.h"

namespace eng::bt {

class Selector : public Composite {
    PAW_TASK(Selector)

protected:
    bool Continues(TaskStatus childStatus) const override { return childStatus == TaskStatus::Failure; }
    TaskStatus Completion() const override { return TaskStatus::Failure; }
};

}  // namespace eng::bt
