#include "engine/bt/Parallel.h"

namespace eng::bt {

TaskStatus Parallel::Run() {
    bool running = false;
    for (int p = 0; p < static_cast<int>(m_order.size()); ++p) {
        if (m_results[p] == TaskStatus::Success) continue;
        TaskStatus status = ChildAt(p)->Tick();
        m_results[p] = status;
        if (status == TaskStatus::Failure) {
            AbortChildren();
            return status;
        }
        running = running || status == TaskStatus::Running;
    }
    return running ? TaskStatus::Running : Completion();
}

}  // namespace eng::bt
