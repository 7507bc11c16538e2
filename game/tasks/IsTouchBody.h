#pragma once
// Success on the frame the pointer is pressed on the cat's body (layer "PlayerAni", 800 units
// from the main camera), only while no special action runs ("PropID" 0).
#include "engine/bt/Conditional.h"
#include "engine/bt/SharedTypes.h"
#include "engine/input/Input.h"
#include "game/tasks/CatTaskSupport.h"

namespace cat::tasks {

class IsTouchBody : public eng::bt::Conditional {
    PAW_TASK(IsTouchBody)
    eng::bt::SharedInt PropID;

    void VisitFields(eng::FieldVisitor& f) override { f("PropID", PropID); }
    eng::bt::TaskStatus OnUpdate() override {
        eng::RaycastHit hit;
        const bool touched = eng::Input::GetMouseButtonDown(0) && PropID.Value() == 0 && CastPointer("PlayerAni", 800, hit);
        return touched ? eng::bt::TaskStatus::Success : eng::bt::TaskStatus::Failure;
    }
};

}  // namespace cat::tasks
