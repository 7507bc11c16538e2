#pragma once
// On the frame the pointer is pressed on a touchable prop (layer "Props", 100 units from the main
// camera): propName = the prop's name, isTouch = true, Success. Otherwise Failure; the outputs
// keep their values.
#include "engine/bt/Conditional.h"
#include "engine/bt/SharedTypes.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/tasks/CatTaskSupport.h"

namespace cat::tasks {

class IsTouchProps : public eng::bt::Conditional {
    PAW_TASK(IsTouchProps)
    eng::bt::SharedString propName;
    eng::bt::SharedBool isTouch;

    void VisitFields(eng::FieldVisitor& f) override {
        f("propName", propName);
        f("isTouch", isTouch);
    }
    eng::bt::TaskStatus OnUpdate() override {
        eng::RaycastHit hit;
        if (!eng::Input::GetMouseButtonDown(0) || !CastPointer("Props", 100, hit) || !hit.collider)
            return eng::bt::TaskStatus::Failure;
        propName = hit.collider->gameObject().name();
        isTouch = true;
        return eng::bt::TaskStatus::Success;
    }
};

}  // namespace cat::tasks
