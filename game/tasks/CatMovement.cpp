#include "game/tasks/CatMovement.h"

namespace cat::tasks {

void CatMovement::OnAwake() {
    NavMeshMovement::OnAwake();
    catAni = GetComponent<eng::Animator>();
}

void CatMovement::OnStart() {
    SwitchAgentOn();
    NavMeshMovement::OnStart();
}

void CatMovement::SwitchAgentOn() {
    if (navMeshAgent && !navMeshAgent->enabled()) navMeshAgent->enabled(true);
}

void CatMovement::SwitchAgentOff() {
    if (navMeshAgent && navMeshAgent->enabled()) navMeshAgent->enabled(false);
}

eng::Vector3 CatMovement::AtCatHeight(const eng::Vector3& point) const {
    return eng::Vector3{point.x, transform().position().y, point.z};
}

}  // namespace cat::tasks
