#include "engine/bt/Repeater.h"

namespace eng::bt {

void Repeater::VisitFields(FieldVisitor& f) {
    f("count", count);
    f("repeatForever", repeatForever);
    f("endOnFailure", endOnFailure);
}

TaskStatus Repeater::Run() {
    if (!repeatForever && count < 1) return TaskStatus::Success;
    TaskStatus status = decorated()->Tick();
    if (status == TaskStatus::Running) return status;
    ++m_runs;
    if (endOnFailure && status == TaskStatus::Failure) return status;
    if (!repeatForever && m_runs >= count) return status;
    return TaskStatus::Running;
}

}  // namespace eng::bt
