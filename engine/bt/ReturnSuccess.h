#pragma once
// Answers Success whenever its child has finished, however it finished.
#include "engine/bt/MappingDecorator.h"

namespace eng::bt {

class ReturnSuccess : public MappingDecorator {
    PAW_TASK(ReturnSuccess)

protected:
    TaskStatus Decorate(TaskStatus s) const override { return s == TaskStatus::Running ? s : TaskStatus::Success; }
};

}  // namespace eng::bt
