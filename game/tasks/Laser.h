#pragma once
// The laser chase: while the player holds the pointer on the floor the dot (the prop "LaserPot")
// sits where the beam hits it; the cat runs to it (Move), scratches at it once there (Scratch,
// "ActionID" 3, again every 0.5 s while no "Digging" state plays), and pounces (Jump, "ActionID"
// 10) when the dot jumps at least moveDistance2 in one frame while it is within moveDistance3.
// Runs while "PropID" is 1; Success once the special action was left.
#include <string>

#include "engine/bt/SharedTypes.h"
#include "engine/render/LineRenderer.h"
#include "game/tasks/CatMovement.h"
#include "game/tasks/SharedAudioclip.h"

namespace cat::tasks {

class Laser : public CatMovement {
    PAW_TASK(Laser)
    eng::bt::SharedInt PropsIDValue;
    eng::bt::SharedFloat targetOffset = 0.02f;
    eng::bt::SharedFloat moveDistance1 = 0.5f;
    eng::bt::SharedFloat moveDistance2 = 2;
    eng::bt::SharedFloat moveDistance3 = 4;
    SharedAudioclip scratchClip;
    eng::bt::SharedBool IsOneShot;
    eng::Ref<eng::Transform> LaserPotTrans;
    eng::Ref<eng::LineRenderer> LaserLine;
    eng::Vector3 SetVec;
    eng::Vector3 BeforePos;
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
    void EnterJump();
    void EnterScratch();
};

}  // namespace cat::tasks
