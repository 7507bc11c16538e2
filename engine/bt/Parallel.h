#pragma once
// Runs every child on each tick, side by side. Fails as soon as one child fails (the others are
// stopped); succeeds once all have succeeded. A child that succeeded is not run again in this run.
#include "engine/bt/Composite.h"

namespace eng::bt {

class Parallel : public Composite {
    PAW_TASK(Parallel)

protected:
    TaskStatus Run() override;
    bool Continues(TaskStatus) const override { return true; }
    TaskStatus Completion() const override { return TaskStatus::Success; }
};

}  // namespace eng::bt
