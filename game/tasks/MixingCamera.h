#pragma once
// Blends the scene's mixing camera (StateController::MixCamera) from child mixIndex to child
// mixIndex2 over mixDuration seconds: the first's weight goes to 0, the second's to 20. Success
// once the first is faded out (weight at most 0.01).
#include "engine/bt/Action.h"
#include "engine/bt/SharedTypes.h"
#include "engine/camera/MixingCamera.h"

namespace cat::tasks {

class MixingCamera : public eng::bt::Action {
    PAW_TASK(MixingCamera)
    eng::bt::SharedInt mixIndex;
    eng::bt::SharedInt mixIndex2 = 1;
    eng::bt::SharedFloat mixDuration = 1;
    eng::Ref<eng::MixingCamera> MixCamera;
    float lerpDuration = 0;
    float startValue = 0;
    float endValue = 0;
    float valueToLerp = 0;
    float startValue2 = 0;
    float endValue2 = 20;
    float valueToLerp2 = 0;

    void VisitFields(eng::FieldVisitor& f) override;
    void OnAwake() override;
    void OnStart() override;
    eng::bt::TaskStatus OnUpdate() override;

private:
    // Moves the weight of child index from start to end over lerpDuration, one step a frame.
    static eng::Co Blend(eng::Ref<eng::MixingCamera> mixer, int index, float start, float end, float duration);
};

}  // namespace cat::tasks
