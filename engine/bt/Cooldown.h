#pragma once
// Once its child has finished, the child may not run again for `duration` seconds of game time:
// beginning the decorator meanwhile answers Failure at once without running the child.
#include "engine/bt/Decorator.h"

namespace eng::bt {

class Cooldown : public Decorator {
    PAW_TASK(Cooldown)
    float duration = 2;

    void VisitFields(FieldVisitor& f) override { f("duration", duration); }
    // Whether the child may run now.
    bool IsReady() const;

protected:
    TaskStatus Run() override;

private:
    double m_readyAt = -1;  // game time from which the child may run again
};

}  // namespace eng::bt
