#pragma once
// A task that does work: it may run over several ticks.
#include "engine/bt/Task.h"

namespace eng::bt {

class Action : public Task {};

}  // namespace eng::bt
