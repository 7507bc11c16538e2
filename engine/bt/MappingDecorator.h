#pragma once
// A decorator that only maps its child's answer (inverter, return success or failure), so that a
// conditional abort may ask a conditional through it.
#include "engine/bt/Decorator.h"

namespace eng::bt {

class MappingDecorator : public Decorator {
public:
    bool CanReevaluate() const override { return decorated()->CanReevaluate(); }
    TaskStatus Reevaluate() override { return Decorate(decorated()->Reevaluate()); }
};

}  // namespace eng::bt
