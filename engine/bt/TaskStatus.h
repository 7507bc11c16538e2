#pragma once
#include <cstdint>

namespace eng::bt {

// What a task answers from its update. Inactive: it has not run since the tree (re)started.
enum class TaskStatus : int32_t { Inactive = 0, Failure = 1, Success = 2, Running = 3 };

const char* TaskStatusName(TaskStatus status);

}  // namespace eng::bt
