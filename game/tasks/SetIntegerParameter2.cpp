#include "game/tasks/SetIntegerParameter2.h"

namespace cat::tasks {

void SetIntegerParameter2::VisitFields(eng::FieldVisitor& f) {
    f("paramaterName", paramaterName);
    f("intValue", intValue);
    f("setOnce", setOnce);
    f("hashID", hashID);
}

eng::bt::TaskStatus SetIntegerParameter2::OnUpdate() {
    if (!HasAnimator()) return eng::bt::TaskStatus::Failure;
    hashID = eng::Animator::StringToHash(paramaterName.Value());
    const int before = animator->GetInteger(hashID);
    animator->SetInteger(hashID, intValue.Value());
    if (setOnce) StartCoroutine(ResetValue(animator, hashID, before));
    return eng::bt::TaskStatus::Success;
}

eng::Co SetIntegerParameter2::ResetValue(eng::Ref<eng::Animator> animator, int32_t hash, int value) {
    co_await eng::Wait::NextFrame();
    if (animator) animator->SetInteger(hash, value);
}

void SetIntegerParameter2::OnReset() {
    paramaterName = std::string();
    intValue = 0;
}

}  // namespace cat::tasks
