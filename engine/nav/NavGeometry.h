#pragma once
// What a navigation mesh is baked from: world-space triangles, each either walkable ground or an
// obstacle, the volumes solid obstacles fill, and the jump links between two points. Gathered
// from a scene's colliders.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/NavBakeSettings.h"

namespace eng {

class Scene;

struct NavLink {
    Vector3 start;
    Vector3 end;
    bool biDirectional = true;
};

// The space a solid obstacle fills: a convex footprint (x, z pairs) between two heights. The
// ground under it is not walkable even where the obstacle is taller than an agent.
struct NavVolume {
    std::vector<float> footprint;
    float minY = 0;
    float maxY = 0;
};

struct NavGeometry {
    std::vector<float> vertices;       // x, y, z per vertex
    std::vector<int32_t> triangles;    // index triples
    std::vector<uint8_t> walkable;     // per triangle: 1 ground, 0 obstacle
    std::vector<NavVolume> volumes;    // solid obstacles
    std::vector<NavLink> links;

    // A box given by its 8 world corners (corner i: +x when i & 1, +y when i & 2, +z when i & 4,
    // in the box's own axes), as 12 triangles facing out; an obstacle box also fills its volume.
    void AddBox(const Vector3 corners[8], bool ground);
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, bool ground);
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }

    // A fingerprint of the geometry and the settings: a baked mesh made from other inputs is stale.
    uint64_t Fingerprint(const NavBakeSettings& settings) const;

    // The enabled, solid, static colliders of the scene's active objects: those on the walkable
    // layers are ground, the others obstacles; spheres and capsules count as their boxes. The
    // scene's enabled OffMeshLink components give the links.
    static NavGeometry FromScene(const Scene& scene, int32_t walkableLayerMask);

private:
    int32_t AddVertex(const Vector3& v);
};

}  // namespace eng
