#pragma once
// Runs its children in order until one fails (Failure) or all have succeeded (Success).
#include "engine/bt/Composite.h"

namespace eng::bt {

class Sequence : public Composite {
    PAW_TASK(Sequence)

protected:
    bool Continues(TaskStatus childStatus) const override { return childStatus == TaskStatus::Success; }
    TaskStatus Completion() const override { return TaskStatus::Success; }
};

}  // namespace eng::bt
