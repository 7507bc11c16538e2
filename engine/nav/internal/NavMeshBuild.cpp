#include "engine/nav/internal/NavMeshBuild.h"

#include <algorithm>
#include <cmath>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace eng::navinternal {

namespace {

struct RecastParts {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polys = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    ~RecastParts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

rcConfig MakeConfig(const NavBakeSettings& s, const NavGeometry& g) {
    rcConfig cfg{};
    cfg.cs = std::max(s.cellSize, 0.01f);
    cfg.ch = std::max(s.cellHeight, 0.01f);
    cfg.walkableSlopeAngle = s.maxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.stepHeight / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    const int vertexCount = static_cast<int>(g.vertices.size() / 3);
    rcCalcBounds(g.vertices.data(), vertexCount, cfg.bmin, cfg.bmax);
    // Room for the ends of links, and above the highest surface for the agents.
    for (const NavLink& link : g.links) {
        for (const Vector3& p : {link.start, link.end}) {
            for (int axis = 0; axis < 3; ++axis) {
                cfg.bmin[axis] = std::min(cfg.bmin[axis], p[axis]);
                cfg.bmax[axis] = std::max(cfg.bmax[axis], p[axis]);
            }
        }
    }
    cfg.bmax[1] += s.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// Ground triangles flat enough to walk on are walkable; everything else only blocks.
std::vector<unsigned char> TriangleAreas(const NavGeometry& g, float maxSlope) {
    const float minNormalY = std::cos(maxSlope * 3.14159265f / 180.0f);
    std::vector<unsigned char> areas(static_cast<size_t>(g.triangleCount()), RC_NULL_AREA);
    for (int t = 0; t < g.triangleCount(); ++t) {
        if (!g.walkable[static_cast<size_t>(t)]) continue;
        const float* a = &g.vertices[3 * static_cast<size_t>(g.triangles[3 * t])];
        const float* b = &g.vertices[3 * static_cast<size_t>(g.triangles[3 * t + 1])];
        const float* c = &g.vertices[3 * static_cast<size_t>(g.triangles[3 * t + 2])];
        const float e0[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const float e1[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        float n[3] = {e0[1] * e1[2] - e0[2] * e1[1], e0[2] * e1[0] - e0[0] * e1[2], e0[0] * e1[1] - e0[1] * e1[0]};
        const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        if (length > 0 && n[1] / length > minNormalY) areas[static_cast<size_t>(t)] = RC_WALKABLE_AREA;
    }
    return areas;
}

bool Fail(std::string* error, const char* what) {
    if (error) *error = what;
    return false;
}

bool Rasterize(rcContext& ctx, const rcConfig& cfg, const NavGeometry& g, float maxSlope, RecastParts& parts,
               std::string* error) {
    if (!rcCreateHeightfield(&ctx, *parts.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return Fail(error, "the height field could not be made");
    const std::vector<unsigned char> areas = TriangleAreas(g, maxSlope);
    if (!rcRasterizeTriangles(&ctx, g.vertices.data(), static_cast<int>(g.vertices.size() / 3), g.triangles.data(),
                              areas.data(), g.triangleCount(), *parts.solid, cfg.walkableClimb))
        return Fail(error, "the triangles could not be rasterised");
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *parts.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *parts.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *parts.solid);
    return true;
}

// Rasterised boxes are hollow: the floor inside an obstacle taller than an agent would stay open.
void MarkObstacleVolumes(rcContext& ctx, const NavGeometry& g, const NavBakeSettings& s, rcCompactHeightfield& chf) {
    for (const NavVolume& volume : g.volumes) {
        std::vector<float> verts;
        for (size_t i = 0; i + 1 < volume.footprint.size(); i += 2)
            verts.insert(verts.end(), {volume.footprint[i], 0.0f, volume.footprint[i + 1]});
        rcMarkConvexPolyArea(&ctx, verts.data(), static_cast<int>(verts.size() / 3), volume.minY - s.stepHeight,
                             volume.maxY, RC_NULL_AREA, chf);
    }
}

bool BuildPolygons(rcContext& ctx, const rcConfig& cfg, const NavGeometry& g, const NavBakeSettings& s,
                   RecastParts& parts, std::string* error) {
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *parts.solid, *parts.compact))
        return Fail(error, "the compact height field could not be made");
    MarkObstacleVolumes(ctx, g, s, *parts.compact);
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *parts.compact)) return Fail(error, "erosion failed");
    if (!rcBuildDistanceField(&ctx, *parts.compact)) return Fail(error, "the distance field could not be made");
    if (!rcBuildRegions(&ctx, *parts.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return Fail(error, "the regions could not be made");
    if (!rcBuildContours(&ctx, *parts.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *parts.contours))
        return Fail(error, "the contours could not be made");
    if (!rcBuildPolyMesh(&ctx, *parts.contours, cfg.maxVertsPerPoly, *parts.polys))
        return Fail(error, "the polygons could not be made");
    if (!rcBuildPolyMeshDetail(&ctx, *parts.polys, *parts.compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *parts.detail))
        return Fail(error, "the detail mesh could not be made");
    for (int i = 0; i < parts.polys->npolys; ++i) {
        parts.polys->areas[i] = kGroundArea;
        parts.polys->flags[i] = kWalkFlag;
    }
    return true;
}

std::vector<uint8_t> CreateTile(const rcConfig& cfg, const NavBakeSettings& s, const NavGeometry& g,
                                const RecastParts& parts, std::string* error) {
    std::vector<float> linkVerts;
    std::vector<float> linkRadii;
    std::vector<unsigned short> linkFlags;
    std::vector<unsigned char> linkAreas, linkDirs;
    std::vector<unsigned int> linkIds;
    for (size_t i = 0; i < g.links.size(); ++i) {
        const NavLink& link = g.links[i];
        linkVerts.insert(linkVerts.end(), {link.start.x, link.start.y, link.start.z, link.end.x, link.end.y, link.end.z});
        linkRadii.push_back(s.agentRadius);
        linkFlags.push_back(kJumpFlag);
        linkAreas.push_back(kJumpArea);
        linkDirs.push_back(link.biDirectional ? DT_OFFMESH_CON_BIDIR : 0);
        linkIds.push_back(static_cast<unsigned int>(i));
    }
    dtNavMeshCreateParams params{};
    const rcPolyMesh& pm = *parts.polys;
    const rcPolyMeshDetail& dm = *parts.detail;
    params.verts = pm.verts;
    params.vertCount = pm.nverts;
    params.polys = pm.polys;
    params.polyAreas = pm.areas;
    params.polyFlags = pm.flags;
    params.polyCount = pm.npolys;
    params.nvp = pm.nvp;
    params.detailMeshes = dm.meshes;
    params.detailVerts = dm.verts;
    params.detailVertsCount = dm.nverts;
    params.detailTris = dm.tris;
    params.detailTriCount = dm.ntris;
    params.offMeshConVerts = linkVerts.data();
    params.offMeshConRad = linkRadii.data();
    params.offMeshConFlags = linkFlags.data();
    params.offMeshConAreas = linkAreas.data();
    params.offMeshConDir = linkDirs.data();
    params.offMeshConUserID = linkIds.data();
    params.offMeshConCount = static_cast<int>(g.links.size());
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.stepHeight;
    rcVcopy(params.bmin, pm.bmin);
    rcVcopy(params.bmax, pm.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        Fail(error, "the Detour tile could not be made");
        return {};
    }
    std::vector<uint8_t> bytes(data, data + size);
    dtFree(data);
    return bytes;
}

}  // namespace

std::vector<uint8_t> BuildTileData(const NavGeometry& geometry, const NavBakeSettings& settings, std::string* error) {
    if (geometry.triangleCount() == 0) {
        Fail(error, "there is nothing to walk on");
        return {};
    }
    rcContext ctx(false);
    const rcConfig cfg = MakeConfig(settings, geometry);
    RecastParts parts;
    if (!Rasterize(ctx, cfg, geometry, settings.maxSlope, parts, error)) return {};
    if (!BuildPolygons(ctx, cfg, geometry, settings, parts, error)) return {};
    if (parts.polys->npolys == 0) {
        Fail(error, "no surface is wide and free enough to walk on");
        return {};
    }
    return CreateTile(cfg, settings, geometry, parts, error);
}

}  // namespace eng::navinternal
