#include "game/tasks/MixingCamera.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/tasks/StateController.h"

namespace cat::tasks {

void MixingCamera::VisitFields(eng::FieldVisitor& f) {
    f("mixIndex", mixIndex);
    f("mixIndex2", mixIndex2);
    f("mixDuration", mixDuration);
}

void MixingCamera::OnAwake() {
    if (StateController::Instance) MixCamera = StateController::Instance->MixCamera;
}

void MixingCamera::OnStart() {
    if (!MixCamera) return;
    startValue = MixCamera->GetWeight(mixIndex);
    endValue = 0;
    startValue2 = MixCamera->GetWeight(mixIndex2);
    endValue2 = 20;
    lerpDuration = mixDuration;
    StartCoroutine(Blend(MixCamera, mixIndex, startValue, endValue, lerpDuration));
    StartCoroutine(Blend(MixCamera, mixIndex2, startValue2, endValue2, lerpDuration));
}

eng::Co MixingCamera::Blend(eng::Ref<eng::MixingCamera> mixer, int index, float start, float end, float duration) {
    float t = 0;
    while (mixer) {
        if (t >= duration) {
            mixer->SetWeight(index, end);
            co_return;
        }
        mixer->SetWeight(index, start + std::clamp(t / duration, 0.0f, 1.0f) * (end - start));
        co_await eng::Wait::NextFrame();
        t += eng::Time::deltaTime();
    }
}

eng::bt::TaskStatus MixingCamera::OnUpdate() {
    if (!MixCamera) return eng::bt::TaskStatus::Failure;
    return MixCamera->GetWeight(mixIndex) <= 0.01f ? eng::bt::TaskStatus::Success : eng::bt::TaskStatus::Running;
}

}  // namespace cat::tasks
