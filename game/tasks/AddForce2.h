#pragma once
// Kicks the ball when it lies within 1.8 units of the cat, at most once every HitTime seconds:
// the repeat machine is told the cat is busy, the bounce sound plays and the ball is pushed along
// the cat's forward direction times 20.
#include "engine/bt/Action.h"
#include "engine/bt/SharedTypes.h"
#include "engine/physics/Rigidbody.h"
#include "game/character/PlayerAniController.h"
#include "game/character/PlayerSoundControl.h"

namespace cat::tasks {

class AddForce2 : public eng::bt::Action {
    PAW_TASK(AddForce2)
    eng::bt::SharedGameObject targetGameObject;
    eng::bt::SharedVector3 force;
    eng::ForceMode forceMode = eng::ForceMode::Force;
    eng::Ref<eng::Rigidbody> rigidbody;
    eng::Ref<PlayerAniController> PlayerControl;
    eng::Ref<PlayerSoundControl> SoundControl;
    float HitTime = 1;
    float BeforTime = 0;

    static constexpr float kReach = 1.8f;
    static constexpr float kKick = 20;

    void VisitFields(eng::FieldVisitor& f) override;
    void OnAwake() override;
    void OnStart() override;
    eng::bt::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    bool m_kicked = false;  // BeforTime holds a kick
};

}  // namespace cat::tasks
