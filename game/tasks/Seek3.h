#pragma once
// Runs to the ball (the controller's Ball by default) and bats it: "Run" while running, "HitBall"
// on arrival. Fails as soon as a big action or a touch reaction takes the cat. At its end the
// agent is switched off again.
#include "engine/bt/SharedTypes.h"
#include "game/character/PlayerAniController.h"
#include "game/tasks/CatMovement.h"

namespace cat::tasks {

class Seek3 : public CatMovement {
    PAW_TASK(Seek3)
    eng::bt::SharedGameObject targetObject;
    eng::bt::SharedVector3 targetPosition;
    eng::Ref<PlayerAniController> PlayerControl;
    eng::Ref<eng::Transform> target;

    void VisitFields(eng::FieldVisitor& f) override;
    void OnAwake() override;
    void OnStart() override;
    eng::bt::TaskStatus OnUpdate() override;
    void OnEnd() override;
    void OnReset() override;

private:
    eng::Vector3 Goal() const;
};

}  // namespace cat::tasks
