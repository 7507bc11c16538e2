#pragma once
// Queries on the current scene's navigation mesh:
//     NavMeshHit hit;
//     if (NavMesh::SamplePosition(tapped, hit, 1.0f)) agent->SetDestination(hit.position);
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

namespace eng {

class NavMesh {
public:
    // The mesh point nearest source within maxDistance; false when there is none (or no mesh).
    static bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance);
    // A path of corners between the mesh points nearest source and target (over jump links);
    // false when there is none. A target that cannot be reached gives a partial path.
    static bool CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path);
    // Walks a straight line along the mesh from source towards target: true when an edge of the
    // mesh stops it first (hit tells where), false when the line reaches target.
    static bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit);
    static bool hasMesh();
};

}  // namespace eng
