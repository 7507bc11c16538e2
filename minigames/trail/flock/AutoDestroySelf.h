#pragma once
// Removes its object a while after it first becomes active (step effects).
#include "engine/scene/Component.h"

namespace Brooktail {

class AutoDestroySelf : public eng::Behaviour {
    PAW_COMPONENT(AutoDestroySelf)
    float destroyTime = 1;

    void VisitFields(eng::FieldVisitor& f) override { f("destroyTime", destroyTime); }

protected:
    void Awake() override { eng::Object::Destroy(&gameObject(), destroyTime); }
};

}  // namespace Brooktail
