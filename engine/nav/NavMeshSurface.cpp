#include "engine/nav/NavMeshSurface.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshFile.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/internal/NavMeshBuild.h"
#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Scene.h"

namespace eng {

void NavMeshSurface::VisitFields(FieldVisitor& f) {
    f("settings", settings);
    f("walkableLayers", walkableLayers);
    f("bakedMesh", bakedMesh);
    f("source", source);
    f("polygons", polygons);
}

int32_t NavMeshSurface::walkableLayerMask() const {
    int32_t mask = 0;
    for (const std::string& name : walkableLayers) {
        const int layer = LayerMask::NameToLayer(name);
        if (layer < 0) {
            Log::Warning("NavMeshSurface on " + gameObject().name() + ": no layer named \"" + name + "\"");
            continue;
        }
        mask |= static_cast<int32_t>(1u << layer);
    }
    return mask;
}

NavGeometry NavMeshSurface::Gather() const {
    const Scene* scene = gameObject().scene();
    return scene ? NavGeometry::FromScene(*scene, walkableLayerMask()) : NavGeometry{};
}

std::vector<uint8_t> NavMeshSurface::Build(uint64_t* fingerprint, std::string* error) const {
    const NavGeometry geometry = Gather();
    if (fingerprint) *fingerprint = geometry.Fingerprint(settings);
    return navinternal::BuildTileData(geometry, settings, error);
}

bool NavMeshSurface::BakeTo(const std::string& path, std::string* error) const {
    uint64_t fingerprint = 0;
    const std::vector<uint8_t> tile = Build(&fingerprint, error);
    return !tile.empty() && NavMeshFile::Write(path, fingerprint, tile, error);
}

void NavMeshSurface::OnEnable() { Load(); }

void NavMeshSurface::OnDisable() {
    if (NavWorld* world = NavWorld::Find()) world->ClearMesh(this);
    source = "none";
    polygons = 0;
}

void NavMeshSurface::Load() {
    const NavGeometry geometry = Gather();
    const uint64_t wanted = geometry.Fingerprint(settings);
    const std::string sceneName = gameObject().scene() ? gameObject().scene()->name() : gameObject().name();
    std::vector<uint8_t> tile;
    std::string error;
    uint64_t found = 0;
    if (!bakedMesh.empty() && NavMeshFile::Read(App::Current().AssetPath(bakedMesh), found, tile, &error)) {
        if (found == wanted) {
            source = "baked";
        } else {
            Log::Info("navigation: the mesh baked for " + sceneName + " was made from other geometry; building it anew");
            tile.clear();
        }
    } else if (!bakedMesh.empty()) {
        Log::Info("navigation: " + error + "; building the mesh of " + sceneName);
    }
    if (tile.empty()) {
        const auto began = std::chrono::steady_clock::now();
        tile = navinternal::BuildTileData(geometry, settings, &error);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
        if (tile.empty()) {
            Log::Warning("navigation: no mesh for " + sceneName + ": " + error);
            source = "none";
            return;
        }
        char text[64];
        std::snprintf(text, sizeof text, " in %.1f ms", ms);
        Log::Info("navigation: built the mesh of " + sceneName + text);
        source = "built";
    }
    NavWorld& world = NavWorld::Get();
    if (!world.SetMesh(this, tile, &error)) {
        Log::Warning("navigation: the mesh of " + sceneName + " cannot be used: " + error);
        source = "none";
        return;
    }
    polygons = world.polygonCount();
}

}  // namespace eng
