#include "engine/nav/internal/DetourMesh.h"

#include <cstring>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/nav/internal/NavMeshBuild.h"

namespace eng::navinternal {

static_assert(sizeof(PolyRef) == sizeof(dtPolyRef), "the module assumes Detour's 32-bit polygon references");

namespace {
constexpr int kMaxQueryNodes = 4096;
}

std::unique_ptr<DetourMesh> DetourMesh::FromTile(const std::vector<uint8_t>& tile, std::string* error) {
    std::unique_ptr<DetourMesh> result(new DetourMesh());
    result->m_mesh = dtAllocNavMesh();
    result->m_query = dtAllocNavMeshQuery();
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
    if (!result->m_mesh || !result->m_query || !data || tile.empty()) {
        if (data) dtFree(data);
        if (error) *error = "no memory for the navigation mesh";
        return nullptr;
    }
    std::memcpy(data, tile.data(), tile.size());
    if (dtStatusFailed(result->m_mesh->init(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
        dtFree(data);
        if (error) *error = "the navigation mesh data is damaged or of another version";
        return nullptr;
    }
    if (dtStatusFailed(result->m_query->init(result->m_mesh, kMaxQueryNodes))) {
        if (error) *error = "the navigation mesh query could not be made";
        return nullptr;
    }
    result->m_filter = std::make_unique<dtQueryFilter>();
    result->m_filter->setIncludeFlags(kWalkFlag | kJumpFlag);
    result->m_filter->setExcludeFlags(0);
    const dtMeshTile* t = static_cast<const dtNavMesh*>(result->m_mesh)->getTile(0);
    for (int i = 0; t && t->header && i < t->header->offMeshConCount; ++i) {
        const dtOffMeshConnection& con = t->offMeshCons[i];
        result->m_links.push_back({{con.pos[0], con.pos[1], con.pos[2]},
                                   {con.pos[3], con.pos[4], con.pos[5]},
                                   (con.flags & DT_OFFMESH_CON_BIDIR) != 0});
    }
    return result;
}

DetourMesh::~DetourMesh() {
    dtFreeNavMeshQuery(m_query);
    dtFreeNavMesh(m_mesh);
}

PolyRef DetourMesh::Nearest(const Vector3& point, const Vector3& halfExtents, Vector3* onMesh) const {
    const float p[3] = {point.x, point.y, point.z};
    const float e[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    dtPolyRef ref = 0;
    float nearest[3] = {point.x, point.y, point.z};
    if (dtStatusFailed(m_query->findNearestPoly(p, e, m_filter.get(), &ref, nearest))) return 0;
    if (ref && onMesh) *onMesh = {nearest[0], nearest[1], nearest[2]};
    return ref;
}

std::vector<Vector3> DetourMesh::Triangles() const {
    std::vector<Vector3> out;
    const dtNavMesh* mesh = m_mesh;
    const dtMeshTile* tile = mesh->getTile(0);
    if (!tile || !tile->header) return out;
    for (int i = 0; i < tile->header->polyCount; ++i) {
        const dtPoly& poly = tile->polys[i];
        if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
        const dtPolyDetail& detail = tile->detailMeshes[i];
        for (int j = 0; j < detail.triCount; ++j) {
            const unsigned char* tri = &tile->detailTris[(detail.triBase + j) * 4];
            for (int k = 0; k < 3; ++k) {
                const float* v = tri[k] < poly.vertCount
                                     ? &tile->verts[poly.verts[tri[k]] * 3]
                                     : &tile->detailVerts[(detail.vertBase + tri[k] - poly.vertCount) * 3];
                out.push_back({v[0], v[1], v[2]});
            }
        }
    }
    return out;
}

int DetourMesh::polygonCount() const {
    const dtNavMesh* mesh = m_mesh;
    const dtMeshTile* tile = mesh->getTile(0);
    return tile && tile->header ? tile->header->polyCount - tile->header->offMeshConCount : 0;
}

}  // namespace eng::navinternal
