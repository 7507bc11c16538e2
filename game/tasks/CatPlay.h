#pragma once
// Play with the toy (the prop "CatPlay"): the toy follows the last floor point under the pointer,
// held or not; the cat runs to it (Move), paws at it there (Scratch, "ActionID" 9, again every
// 0.5 s while no "Attack_paw" state plays), and stands up (Standing, "ActionID" 11) when the toy
// is moved farther than moveDistance2. Runs while "PropID" is 2; Success once the action was left.
#include <string>

#include "engine/bt/SharedTypes.h"
#include "game/tasks/CatMovement.h"
#include "game/tasks/SharedAudioclip.h"

namespace cat::tasks {

class CatPlay : public CatMovement {
    PAW_TASK(CatPlay)
    eng::bt::SharedInt PropsIDValue;
    eng::bt::SharedFloat moveDistance1 = 0.6f;
    eng::bt::SharedFloat moveDistance2 = 3;
    SharedAudioclip scratchClip;
    SharedAudioclip standClip;
    eng::bt::SharedBool IsOneShot;
    eng::Ref<eng::Transform> PropTrans;
    eng::Vector3 SetVec;
    eng::Vector3 TargetVec;
    float ScratchTime = 0;
    float JumpTime = 0;
    std::string State;

    void VisitFields(eng::FieldVisitor& f) override;
    void OnAwake() override;
    void OnStart() override;
    eng::bt::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void PointerStep();
    void StateStep();
    void EnterMove();
    void EnterScratch();
    void EnterStanding();
    void Trigger(int actionId, const std::shared_ptr<eng::AudioClip>& clip);
};

}  // namespace cat::tasks
