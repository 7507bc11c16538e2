#pragma once
// A task that only answers Success or Failure. A composite with a conditional abort asks it
// again (OnUpdate alone, no OnStart or OnEnd) while a later branch runs.
#include "engine/bt/Task.h"

namespace eng::bt {

class Conditional : public Task {
public:
    bool CanReevaluate() const override { return true; }
};

}  // namespace eng::bt
