#include "engine/nav/NavMesh.h"

#include "engine/nav/NavWorld.h"

namespace eng {

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance) {
    return NavWorld::Get().SamplePosition(source, hit, maxDistance);
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path) {
    return NavWorld::Get().CalculatePath(source, target, path);
}

bool NavMesh::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit) {
    return NavWorld::Get().Raycast(source, target, hit);
}

bool NavMesh::hasMesh() { return NavWorld::Get().hasMesh(); }

}  // namespace eng
