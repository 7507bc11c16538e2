#include "engine/bt/WaitTask.h"

#include "engine/core/Time.h"

namespace eng::bt {

void WaitTask::OnStart() { m_startedAt = Time::timeAsDouble(); }

TaskStatus WaitTask::OnUpdate() {
    return Time::timeAsDouble() - m_startedAt >= waitTime.Value() ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace eng::bt
