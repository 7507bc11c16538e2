#include "engine/bt/Composite.h"

#include <numeric>

namespace eng::bt {

void Composite::Begin() {
    if (m_resume) {
        // A parent's lower-priority check found a changed answer: the earlier answers and the
        // order stay, the run goes on from there.
        m_resume = false;
        m_pos = m_resumePos;
        m_pending = m_resumeStatus;
        for (size_t p = m_pos; p < m_results.size(); ++p) m_results[p] = TaskStatus::Inactive;
        return;
    }
    m_order.resize(childCount());
    std::iota(m_order.begin(), m_order.end(), 0);
    ChooseOrder(m_order);
    m_results.assign(childCount(), TaskStatus::Inactive);
    m_pos = 0;
    m_pending = TaskStatus::Inactive;
}

TaskStatus Composite::Run() {
    const int count = static_cast<int>(m_order.size());
    if (m_pos < count && ChildAt(m_pos)->isRunning())
        if (!(AbortsSelf(abortType) && CheckSelfAbort())) CheckLowerPriorityAborts();
    while (m_pos < count) {
        TaskStatus status = m_pending;
        m_pending = TaskStatus::Inactive;
        if (status == TaskStatus::Inactive) status = ChildAt(m_pos)->Tick();
        m_results[m_pos] = status;
        if (status == TaskStatus::Running) return status;
        if (!Continues(status)) return status;
        ++m_pos;
    }
    return Completion();
}

bool Composite::CheckSelfAbort() {
    for (int p = 0; p < m_pos; ++p) {
        Task* c = ChildAt(p);
        TaskStatus before = m_results[p];
        if (!c->CanReevaluate() || before == TaskStatus::Inactive || before == TaskStatus::Running) continue;
        TaskStatus now = c->Reevaluate();
        if (now != before) {
            ResumeAt(p, now);
            return true;
        }
    }
    return false;
}

bool Composite::CheckLowerPriorityAborts() {
    for (int p = 0; p < m_pos; ++p) {
        auto* earlier = dynamic_cast<Composite*>(ChildAt(p));
        if (!earlier || !AbortsLowerPriority(earlier->abortType)) continue;
        if (earlier->ConditionChanged()) {
            ResumeAt(p, TaskStatus::Inactive);  // it begins again, resuming at its conditional
            return true;
        }
    }
    return false;
}

bool Composite::ConditionChanged() {
    const int ran = static_cast<int>(m_results.size());
    for (int p = 0; p < ran; ++p) {
        TaskStatus before = m_results[p];
        if (before == TaskStatus::Inactive || before == TaskStatus::Running) break;
        Task* c = ChildAt(p);
        if (!c->CanReevaluate()) continue;
        TaskStatus now = c->Reevaluate();
        if (now != before) {
            m_resume = true;
            m_resumePos = p;
            m_resumeStatus = now;
            return true;
        }
    }
    return false;
}

void Composite::ResumeAt(int pos, TaskStatus status) {
    ChildAt(m_pos)->Abort();
    for (int p = pos; p < static_cast<int>(m_results.size()); ++p) m_results[p] = TaskStatus::Inactive;
    m_pos = pos;
    m_pending = status;
}

}  // namespace eng::bt
