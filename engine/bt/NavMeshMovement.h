#pragma once
// Base of the tasks that walk their object with its NavMeshAgent (the movement pack).
//
//   OnAwake: finds the agent on the tree's object.
//   OnStart: applies `speed` and `angularSpeed` to the agent and resumes it. The agent's own
//            turning (its updateRotation) stays as the owner set it: a controller that turns
//            the object itself switches it off once and the tasks never switch it back.
//   OnEnd:   stops the agent when `stopOnTaskEnd`.
//   OnReset: the inputs' defaults below.
// A task built on it calls these first (Base::OnStart() etc.) and then does its own part with
// SetDestination, HasArrived, Stop and Face.
#include "engine/bt/Action.h"
#include "engine/bt/SharedTypes.h"
#include "engine/nav/NavMeshAgent.h"

namespace eng::bt {

class NavMeshMovement : public Action {
public:
    SharedFloat speed = 10;
    SharedFloat angularSpeed = 120;
    SharedFloat arriveDistance = 0.2f;
    SharedBool stopOnTaskEnd = true;
    // Whether Face may turn the object (the agent's own turning is not touched).
    SharedBool updateRotation = true;

    Ref<NavMeshAgent> navMeshAgent;

    void VisitFields(FieldVisitor& f) override;
    void OnAwake() override;
    void OnStart() override;
    void OnEnd() override;
    void OnReset() override;

    // Plans a path to target and lets the agent go; false when the agent cannot (off, off the
    // mesh, target nowhere near it).
    bool SetDestination(const Vector3& target);
    // No path being computed and at most `arriveDistance` left along the path.
    bool HasArrived() const;
    // Brakes the agent to a halt where it is (it keeps its path until it is given a new one).
    void Stop();
    // What the steering wants, zero without an agent.
    Vector3 Velocity() const;
    // Turns the object towards the horizontal part of direction by factor (0..1 of the way), when
    // `updateRotation`; a (nearly) zero direction changes nothing.
    void Face(const Vector3& direction, float factor);
};

}  // namespace eng::bt
