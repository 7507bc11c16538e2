#pragma once
// Starts the special action actionName ("Laser", "CatPlay", "Talking") through the scene's
// StateController; Success.
#include "engine/bt/Action.h"
#include "engine/bt/SharedTypes.h"
#include "game/tasks/StateController.h"

namespace cat::tasks {

class EnterSpecialAction : public eng::bt::Action {
    PAW_TASK(EnterSpecialAction)
    eng::bt::SharedString actionName;

    void VisitFields(eng::FieldVisitor& f) override { f("actionName", actionName); }
    eng::bt::TaskStatus OnUpdate() override {
        if (StateController::Instance) StateController::Instance->EnterSpecialAction(actionName.Value());
        return eng::bt::TaskStatus::Success;
    }
};

}  // namespace cat::tasks
