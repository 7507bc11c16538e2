#include "game/tasks/CatTaskSupport.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/LayerMask.h"
#include "game/voice/RepeatStateMachine.h"

namespace cat::tasks {

bool CurrentHasTag(const eng::Animator* animator, const std::string& tag) {
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsTag(tag);
}

bool NextHasTag(const eng::Animator* animator, const std::string& tag) {
    return animator && animator->GetNextAnimatorStateInfo(0).IsTag(tag);
}

bool NowOrNextHasTag(const eng::Animator* animator, const std::string& tag) {
    return CurrentHasTag(animator, tag) || NextHasTag(animator, tag);
}

bool CastPointer(const std::string& layer, float length, eng::RaycastHit& hit) {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return false;
    const eng::Ray ray = camera->ScreenPointToRay(eng::Input::mousePosition());
    return eng::Physics::Raycast(ray, hit, length, eng::LayerMask::GetMask({layer}));
}

void RequestRepeatState(eng::GameObject& cat, RepeatStates state) {
    if (auto* repeat = cat.GetComponent<RepeatStateMachine>()) repeat->currentState(state);
}

}  // namespace cat::tasks
