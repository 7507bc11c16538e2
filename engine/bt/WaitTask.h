#pragma once
// Runs for `waitTime` seconds of game time, then succeeds ("Wait" in tree assets; the class name
// leaves eng::Wait, the timed-sequence waits, unhidden).
#include "engine/bt/Action.h"
#include "engine/bt/SharedTypes.h"

namespace eng::bt {

class WaitTask : public Action {
    PAW_TASK_AS(WaitTask, "Wait")
    SharedFloat waitTime = 1;

    void VisitFields(FieldVisitor& f) override { f("waitTime", waitTime); }
    void OnReset() override { waitTime = 1; }
    void OnStart() override;
    TaskStatus OnUpdate() override;

private:
    double m_startedAt = 0;
};

}  // namespace eng::bt
