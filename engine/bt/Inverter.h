#pragma once
// Answers Failure for its child's Success and Success for its Failure.
#include "engine/bt/MappingDecorator.h"

namespace eng::bt {

class Inverter : public MappingDecorator {
    PAW_TASK(Inverter)

protected:
    TaskStatus Decorate(TaskStatus s) const override { return s == TaskStatus::Success ? TaskStatus::Failure : s == TaskStatus::Failure ? TaskStatus::Success : s; }
};

}  // namespace eng::bt
