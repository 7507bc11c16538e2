#pragma once
// The navigation mesh of a scene. Its colliders on the walkable layers are the ground, the other
// solid static colliders are obstacles, its OffMeshLink components are jump links (see
// NavGeometry). When enabled it loads the mesh baked beside the scene (bakedMesh, a path under
// the assets) and hands it to the scene's navigation; a missing mesh, or one baked from other
// geometry or settings, is built here and now, on the main thread, the same on every run.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/nav/NavBakeSettings.h"
#include "engine/nav/NavGeometry.h"
#include "engine/scene/Component.h"

namespace eng {

class NavMeshSurface : public Behaviour {
    PAW_COMPONENT(NavMeshSurface)
public:
    NavBakeSettings settings;
    std::vector<std::string> walkableLayers{"MoveLand"};
    std::string bakedMesh;  // e.g. "scenes/InDoorScene.navmesh"; empty: always built at load
    // Read back by --dump: how the mesh came to be ("baked", "built", "none") and its size.
    std::string source = "none";
    int32_t polygons = 0;

    void VisitFields(FieldVisitor& f) override;

    int32_t walkableLayerMask() const;
    NavGeometry Gather() const;
    // Recast's tile for the scene as it stands; empty with error set when nothing is walkable.
    std::vector<uint8_t> Build(uint64_t* fingerprint, std::string* error) const;
    // Bakes the scene's mesh into path (the bake tool of the scene generators).
    bool BakeTo(const std::string& path, std::string* error) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Load();
};

}  // namespace eng
