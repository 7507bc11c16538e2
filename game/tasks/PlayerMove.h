#pragma once
// Walks the cat to the ground point the player tapped (the controller keeps it in ClickPoint and
// sets "IsCanMove"). A new tap while walking redirects the walk; an action request clears
// "IsCanMove" and ends it at once. The cat does not listen while it walks.
//
//   OnStart:  agent on, the cat's sound stopped, the repeat paused, walking sound, "Run"
//   OnUpdate: Success when "IsCanMove" was cleared, or once the squared distance to the
//             destination is below arriveDistance (the setting is compared with the squared
//             distance as it stands)
//   OnEnd:    "Run" off, "IsCanMove" off, the repeat back to PlayAction, the agent off
#include "engine/bt/SharedTypes.h"
#include "game/character/PlayerAniController.h"
#include "game/character/PlayerSoundControl.h"
#include "game/tasks/CatMovement.h"

namespace cat::tasks {

class PlayerMove : public CatMovement {
    PAW_TASK(PlayerMove)
    eng::bt::SharedBool IsMove;  // bound to "IsCanMove"
    eng::Vector3 TargetPoint;
    eng::Ref<PlayerAniController> PlayerControl;
    eng::Ref<PlayerSoundControl> SoundControl;

    void VisitFields(eng::FieldVisitor& f) override;
    void OnAwake() override;
    void OnStart() override;
    eng::bt::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    eng::Vector3 Destination() const;
};

}  // namespace cat::tasks
