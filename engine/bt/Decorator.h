#pragma once
// A parent of exactly one child that changes how it runs or what it answers.
#include "engine/bt/ParentTask.h"

namespace eng::bt {

class Decorator : public ParentTask {
public:
    int MaxChildren() const override { return 1; }
    Task* decorated() const { return child(0); }

protected:
    TaskStatus Run() override { return Decorate(decorated()->Tick()); }
    // The decorator's answer for the child's.
    virtual TaskStatus Decorate(TaskStatus childStatus) const { return childStatus; }
};

}  // namespace eng::bt
