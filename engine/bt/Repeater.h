#pragma once
// Runs its child `count` times, or for ever, one run per tick at most (a child that finishes at
// once is begun again on the next tick). Answers the last run's answer; with endOnFailure a
// failed run ends the repeats at once. A count below 1 runs nothing and answers Success.
#include <cstdint>

#include "engine/bt/Decorator.h"

namespace eng::bt {

class Repeater : public Decorator {
    PAW_TASK(Repeater)
    int32_t count = 1;
    bool repeatForever = false;
    bool endOnFailure = false;

    void VisitFields(FieldVisitor& f) override;
    int32_t runsDone() const { return m_runs; }

protected:
    void Begin() override { m_runs = 0; }
    TaskStatus Run() override;

private:
    int32_t m_runs = 0;
};

}  // namespace eng::bt
