#pragma once
// An object that walks on the scene's navigation mesh. Call flow, as the frame runs it:
//
//   SetDestination / destination(v) → the path is planned (pathPending is true until then, at
//   the latest at the next navigation update) → each frame after the coroutines (services'
//   animate phase) the crowd steers every agent along its path, around the others, and over
//   jump links on an arc → the agent writes its object's position (updatePosition) and turns it
//   towards its velocity (updateRotation) → on arrival it brakes (autoBraking) and its path ends.
//
// Switched off (or its object inactive) the agent leaves its object where it is and leaves the
// crowd; a destination set meanwhile is refused with a warning. Moving the object of an enabled
// agent by hand teleports the agent there (as Warp). A dynamic Rigidbody on the same object is
// made kinematic while the agent drives it and given back when the agent is switched off.
// Units: metres, seconds; angularSpeed in degrees per second.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {

class NavAgentSlot;
class Rigidbody;

// What the agent is doing; the inspector shows its name.
enum class NavAgentState : int32_t {
    Off = 0,         // switched off, or its object inactive
    OffMesh = 1,     // enabled but not on a navigation mesh
    Idle = 2,        // on the mesh, no path
    PathPending = 3, // a path is being planned
    Moving = 4,      // following its path
    OnLink = 5,      // crossing a jump link
    Stopped = 6,     // has a path but isStopped
};

class NavMeshAgent : public Behaviour {
    PAW_COMPONENT(NavMeshAgent)
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    // Designer-set.
    float speed = 3.5f;            // top speed along the path
    float angularSpeed = 120;      // degrees per second the object turns towards its velocity
    float acceleration = 8;        // metres per second squared, speeding up and braking
    float stoppingDistance = 0;    // arrival this close to the destination
    bool autoBraking = true;       // slow down before the destination instead of overshooting
    bool updatePosition = true;    // the agent moves its object
    bool updateRotation = true;    // the agent turns its object
    float radius = 0.5f;           // for steering around other agents
    float height = 2;
    float baseOffset = 0;          // the object's pivot stands this high above the mesh
    int32_t avoidancePriority = 50;  // 0 most important .. 99 least: the less important keeps more room
    float jumpHeight = 0.6f;       // top of the arc over a jump link, above the higher end

    void VisitFields(FieldVisitor& f) override;

    // Plans a path to the point on the mesh nearest target. False (with a warning) when the
    // agent is switched off or not on the mesh, or the target is nowhere near the mesh.
    bool SetDestination(const Vector3& target);
    // The point the agent is heading for (on the mesh); its own position when it has no path.
    Vector3 destination() const;
    void destination(const Vector3& target) { SetDestination(target); }
    // Along the path to the destination: 0 without a path, infinity while it is pending.
    float remainingDistance() const;
    bool pathPending() const;
    bool hasPath() const;
    // A stopped agent keeps its path but brakes to a halt; false again resumes along it.
    bool isStopped() const { return m_stopped; }
    void isStopped(bool value);
    // The agent's actual velocity; setting it pushes the agent (for this frame).
    Vector3 velocity() const;
    void velocity(const Vector3& value);
    // The velocity the steering wants (towards the next corner, around others).
    Vector3 desiredVelocity() const;
    // The next corner of the path the agent is steering for; its position without a path.
    Vector3 steeringTarget() const;
    // The agent's simulated position (its object's when updatePosition is on).
    Vector3 nextPosition() const;
    bool isOnNavMesh() const;
    bool isOnOffMeshLink() const;
    NavAgentState state() const;
    static const char* StateName(NavAgentState state);

    // Teleports to the mesh point nearest position (its path is cleared); false when none is near.
    bool Warp(const Vector3& position);
    // Clears the path: the agent stands where it is.
    void ResetPath();
    // The corners of the current path, the agent's position first (empty without a path).
    std::vector<Vector3> pathCorners() const;
    // Counters for the inspector and tests: jump links crossed, destinations reached.
    int32_t linksCrossed() const { return m_linksCrossed; }
    int32_t arrivals() const { return m_arrivals; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class NavWorld;
    void RefreshInspector();

    NavAgentSlot* m_slot = nullptr;  // the world's record while enabled
    Ref<Rigidbody> m_heldBody;       // made kinematic while the agent drives it
    bool m_stopped = false;
    // Read back by --dump (the world keeps them current).
    Vector3 m_shownDestination;
    float m_shownRemaining = 0;  // -1 while a path is pending
    std::string m_shownState = "Off";  // the NavAgentState's name
    int32_t m_linksCrossed = 0;
    int32_t m_arrivals = 0;
};

}  // namespace eng
