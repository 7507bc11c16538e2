#pragma once
// Runs its child again and again, one run per tick at most, until it answers Failure; then
// answers Failure.
#include "engine/bt/Decorator.h"

namespace eng::bt {

class UntilFailure : public Decorator {
    PAW_TASK(UntilFailure)

protected:
    TaskStatus Decorate(TaskStatus s) const override {
        return s == TaskStatus::Failure ? s : TaskStatus::Running;
    }
};

}  // namespace eng::bt
