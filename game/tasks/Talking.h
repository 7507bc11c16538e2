#pragma once
// The talking special action: the voice repeat listens and repeats while the player may touch
// the cat's head, belly or feet (no swipes), each touch a reaction by "TouchID" with its sound.
// Runs while "PropID" is 3. At its end the repeat machine is put back to what it was before
// (switching it off for good would leave a cat that never repeats again).
#include "engine/anim/Animator.h"
#include "engine/bt/Action.h"
#include "engine/bt/SharedTypes.h"
#include "engine/math/Vector2.h"
#include "game/tasks/SharedAudioclip.h"
#include "game/voice/RepeatStateMachine.h"

namespace cat::tasks {

class Talking : public eng::bt::Action {
    PAW_TASK(Talking)
    eng::bt::SharedInt PropID;
    SharedAudioclip TouchHead;
    SharedAudioclip TouchBelly;
    SharedAudioclip TouchLeftFeet;
    SharedAudioclip TouchRightFeet;
    eng::Ref<eng::Animator> ani;
    bool isCanClick = false;
    eng::Vector2 TouchBegin;
    eng::Ref<RepeatStateMachine> Repeat;

    void VisitFields(eng::FieldVisitor& f) override;
    void OnAwake() override;
    void OnStart() override;
    eng::bt::TaskStatus OnUpdate() override;
    void OnEnd() override;

    // The reaction to touch type 1..4 (head, belly, left foot, right foot).
    void TouchReaction(int type);

private:
    void ReleaseTest();
    bool m_repeatWasEnabled = true;
};

}  // namespace cat::tasks
