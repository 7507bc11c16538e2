#include "engine/bt/ParentTask.h"

namespace eng::bt {

void ParentTask::AddChild(std::unique_ptr<Task> child) {
    child->m_parent = this;
    child->m_owner = m_owner;
    m_children.push_back(std::move(child));
}

void ParentTask::AbortChildren() {
    for (auto& child : m_children) child->Abort();
}

}  // namespace eng::bt
