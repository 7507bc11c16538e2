#include "game/tasks/CatMovement.h"

namespace cat::tasks {

namespace {
constexpr float kRegoal = 0.05f;  // how far a goal moves before the path is planned again
}  // namespace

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

void CatMovement::FollowGoal(const eng::Vector3& goal) {
    if (!navMeshAgent || !navMeshAgent->enabled()) return;
    const eng::Vector3 d = goal - navMeshAgent->destination();
    if (eng::Vector3{d.x, 0, d.z}.sqrMagnitude() > kRegoal * kRegoal) SetDestination(goal);
}

eng::Vector3 CatMovement::AtCatHeight(const eng::Vector3& point) const {
    return eng::Vector3{point.x, transform().position().y, point.z};
}

}  // namespace cat::tasks
