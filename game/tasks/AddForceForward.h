#pragma once
// Pushes a named prop (StateController::GetTargetTrans) along the cat's forward direction times
// forceIntensity; without a physics body the warning "Rigidbody is null" and Failure.
#include "engine/bt/Action.h"
#include "engine/bt/SharedTypes.h"
#include "engine/physics/Rigidbody.h"

namespace cat::tasks {

class AddForceForward : public eng::bt::Action {
    PAW_TASK(AddForceForward)
    eng::bt::SharedString targetName;
    eng::bt::SharedInt forceIntensity = 1;
    eng::ForceMode forceMode = eng::ForceMode::Force;
    eng::bt::SharedVector3 force;

    void VisitFields(eng::FieldVisitor& f) override;
    void OnStart() override;
    eng::bt::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    eng::Ref<eng::Rigidbody> m_body;
    eng::Ref<eng::GameObject> m_object;
};

}  // namespace cat::tasks
