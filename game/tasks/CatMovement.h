#pragma once
// The base of the cat's walking tasks: the movement pack's navigation task whose start also
// switches the agent on when a task before it (the walk to a tap, the run to the ball) switched
// it off at its end, so that every walking task finds a working agent.
#include "engine/anim/Animator.h"
#include "engine/bt/NavMeshMovement.h"

namespace cat::tasks {

class CatMovement : public eng::bt::NavMeshMovement {
public:
    void OnAwake() override;
    void OnStart() override;

protected:
    // The agent switched on if it is off.
    void SwitchAgentOn();
    void SwitchAgentOff();
    // Sets the destination again only when goal moved away from it: planning anew every frame
    // would keep the path pending, and an agent with a pending path never arrives.
    void FollowGoal(const eng::Vector3& goal);
    // The cat's own height on the point's x and z.
    eng::Vector3 AtCatHeight(const eng::Vector3& point) const;
    eng::Ref<eng::Animator> catAni;

private:
    eng::Vector3 m_followed;
    bool m_hasFollowed = false;
};

}  // namespace cat::tasks
