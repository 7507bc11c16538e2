#pragma once
// Runs its child again and again, one run per tick at most, until it answers Success; then
// answers Success.
#include "engine/bt/Decorator.h"

namespace eng::bt {

class UntilSuccess : public Decorator {
    PAW_TASK(UntilSuccess)

protected:
    TaskStatus Decorate(TaskStatus s) const override {
        return s == TaskStatus::Success ? s : TaskStatus::Running;
    }
};

}  // namespace eng::bt
