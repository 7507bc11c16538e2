#include "engine/bt/Task.h"

#include "engine/bt/BehaviourTree.h"
#include "engine/scene/GameObject.h"

namespace eng::bt {

const char* TaskStatusName(TaskStatus status) {
    switch (status) {
        case TaskStatus::Failure: return "Failure";
        case TaskStatus::Success: return "Success";
        case TaskStatus::Running: return "Running";
        case TaskStatus::Inactive: break;
    }
    return "Inactive";
}

GameObject& Task::gameObject() const { return m_owner->gameObject(); }
Transform& Task::transform() const { return m_owner->transform(); }

CoHandle Task::StartCoroutine(Co sequence) { return m_owner->StartCoroutine(std::move(sequence)); }
void Task::StopCoroutine(CoHandle handle) { m_owner->StopCoroutine(handle); }

TaskStatus Task::Tick() {
    if (!m_running) {
        m_running = true;
        Begin();
        OnStart();
    }
    TaskStatus status = Run();
    m_status = status;
    if (status != TaskStatus::Running && m_running) {
        m_running = false;
        OnEnd();
    }
    return status;
}

void Task::Abort() {
    if (!m_running) return;
    AbortChildren();
    m_running = false;
    m_status = TaskStatus::Inactive;
    OnEnd();
}

}  // namespace eng::bt
