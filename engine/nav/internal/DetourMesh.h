#pragma once
// One Detour navigation mesh (a single tile) with its query object and the filter every agent
// and query of this module uses. Built from tile bytes that Recast made or a baked file held.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/NavGeometry.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace eng::navinternal {

using PolyRef = unsigned int;  // dtPolyRef of the Debian build (32-bit references)

class DetourMesh {
public:
    // Null (with error set) when the bytes are no tile Detour accepts.
    static std::unique_ptr<DetourMesh> FromTile(const std::vector<uint8_t>& tile, std::string* error);
    ~DetourMesh();

    dtNavMesh& mesh() { return *m_mesh; }
    dtNavMeshQuery& query() { return *m_query; }
    const dtQueryFilter& filter() const { return *m_filter; }

    // The polygon nearest point within halfExtents, and the nearest point on it; 0 when none.
    PolyRef Nearest(const Vector3& point, const Vector3& halfExtents, Vector3* onMesh) const;
    // Walkable triangles of every polygon (three points each), for drawing.
    std::vector<Vector3> Triangles() const;
    const std::vector<NavLink>& links() const { return m_links; }
    int polygonCount() const;

private:
    DetourMesh() = default;
    dtNavMesh* m_mesh = nullptr;
    dtNavMeshQuery* m_query = nullptr;
    std::unique_ptr<dtQueryFilter> m_filter;
    std::vector<NavLink> m_links;
};

}  // namespace eng::navinternal
