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
    m_hasFollowed = false;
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
    // Against the goal asked for last, not the agent's destination: a goal off the mesh (a ball
    // in a corner) is moved onto it and would never match.
    const eng::Vector3 d = goal - m_followed;
    if (m_hasFollowed && eng::Vector3{d.x, 0, d.z}.sqrMagnitude() <= kRegoal * kRegoal) return;
    m_followed = goal;
    m_hasFollowed = true;
    SetDestination(goal);
}

eng::Vector3 CatMovement::AtCatHeight(const eng::Vector3& point) const {
    return eng::Vector3{point.x, transform().position().y, point.z};
}

}  // namespace cat::tasks
