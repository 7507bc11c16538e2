#pragma once
// Answers Failure whenever its child has finished, however it finished.
#include "engine/bt/MappingDecorator.h"

namespace eng::bt {

class ReturnFailure : public MappingDecorator {
    PAW_TASK(ReturnFailure)

protected:
    TaskStatus Decorate(TaskStatus s) const override { return s == TaskStatus::Running ? s : TaskStatus::Failure; }
};

}  // namespace eng::bt
