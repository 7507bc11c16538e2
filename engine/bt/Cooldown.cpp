#include "engine/bt/Cooldown.h"

#include "engine/core/Time.h"

namespace eng::bt {

bool Cooldown::IsReady() const { return m_readyAt < 0 || Time::timeAsDouble() >= m_readyAt; }

TaskStatus Cooldown::Run() {
    if (!decorated()->isRunning() && !IsReady()) return TaskStatus::Failure;
    TaskStatus status = decorated()->Tick();
    if (status != TaskStatus::Running) m_readyAt = Time::timeAsDouble() + duration;
    return status;
}

}  // namespace eng::bt
