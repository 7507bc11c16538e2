#pragma once
// The navigation of one App, a service: it holds the active scene's navigation mesh (the newest
// enabled NavMeshSurface gives it) and the crowd of enabled agents. Each frame, in the services'
// animate phase (after Update, the coroutines and delayed calls; before LateUpdate):
//   agents without a place on the mesh try to take one → agents moved by hand are teleported,
//   changed settings are taken over → the crowd plans waiting paths and steers every agent
//   (around the others, over jump links) → each agent writes its object's pose and its state.
// With time scale 0 paths are still planned but nobody moves.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/AppService.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavGeometry.h"

namespace eng {

class NavMeshAgent;
class NavMeshSurface;
class NavAgentSlot;
struct NavMeshHit;
class NavMeshPath;
namespace navinternal {
class DetourMesh;
}

// Lines and triangles that show the mesh, the links and the agents' paths.
struct NavDebugGeometry {
    std::vector<Vector3> triangles;               // three points each
    std::vector<NavLink> links;
    std::vector<std::vector<Vector3>> paths;      // one polyline per agent with a path
};

class NavWorld : public AppService {
public:
    NavWorld();
    ~NavWorld() override;

    // The current App's navigation, made on first use.
    static NavWorld& Get();
    static NavWorld* Find();

    void OnAnimate() override;
    void Step(float deltaTime);

    // The surfaces hand their mesh over; a surface's own clear only drops its own mesh.
    bool SetMesh(const NavMeshSurface* owner, const std::vector<uint8_t>& tile, std::string* error);
    void ClearMesh(const NavMeshSurface* owner);
    bool hasMesh() const;
    int polygonCount() const;

    // Queries (see NavMesh for their meaning).
    bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance) const;
    bool CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path) const;
    bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit) const;

    NavDebugGeometry DebugGeometry() const;

    // Called by the agents.
    NavAgentSlot* Join(NavMeshAgent& agent);
    void Leave(NavAgentSlot* slot);
    bool SetDestination(NavAgentSlot& slot, const Vector3& target);
    bool Warp(NavAgentSlot& slot, const Vector3& position);
    void ResetPath(NavAgentSlot& slot);
    float RemainingDistance(const NavAgentSlot& slot) const;
    bool PathPending(const NavAgentSlot& slot) const;
    bool HasPath(const NavAgentSlot& slot) const;
    std::vector<Vector3> PathCorners(const NavAgentSlot& slot) const;
    void PushVelocity(NavAgentSlot& slot, const Vector3& velocity);

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace eng
