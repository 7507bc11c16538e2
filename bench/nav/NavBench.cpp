// The navigation budgets, each beside its floor: loading the baked mesh of "InDoorScene" beside
// building it from the scene's colliders; a path across the furnished room beside the same bare
// Detour query; fifty crowd agents stepped beside a bare Detour crowd of fifty.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshFile.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Transform.h"
#include "game/GameComponents.h"
#include "tests/support/GameHarness.h"

namespace {

using namespace eng;

const Vector3 kFrom{-4.2f, 0, -4.2f};  // front-left corner of the room
const Vector3 kTo{4.3f, 0, 4.3f};      // back-right, past the table and around the pool

struct IndoorRoom {
    test::GameHarness h;
    NavMeshSurface* surface = nullptr;
    std::vector<uint8_t> tile;
    IndoorRoom() {
        cat::RegisterGameComponents();
        h.LoadScene("InDoorScene");
        surface = FindObjectOfType<NavMeshSurface>();
        uint64_t fingerprint = 0;
        std::string error;
        if (surface) NavMeshFile::Read(App::Current().AssetPath(surface->bakedMesh), fingerprint, tile, &error);
    }
};

void PathAcrossTheFurnishedRoom(benchmark::State& state) {
    IndoorRoom room;
    NavMeshPath path;
    if (!NavMesh::CalculatePath(kFrom, kTo, path)) return state.SkipWithError("no path across the room");
    for (auto _ : state) {
        NavMesh::CalculatePath(kFrom, kTo, path);
        benchmark::DoNotOptimize(path.corners.data());
    }
    state.SetLabel(std::to_string(path.corners.size()) + " corners, " + std::to_string(path.length()) + " m");
}
BENCHMARK(PathAcrossTheFurnishedRoom)->Iterations(20000)->Unit(benchmark::kMicrosecond);

// A Detour mesh and query made straight from the baked tile.
struct BareDetour {
    dtNavMesh* mesh = dtAllocNavMesh();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    dtQueryFilter filter;
    explicit BareDetour(const std::vector<uint8_t>& tile) {
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
        std::memcpy(data, tile.data(), tile.size());
        mesh->init(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA);
        query->init(mesh, 4096);
    }
    ~BareDetour() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
};

// The same nearest-polygon look-ups, polygon path and corners, called on Detour itself.
int BarePath(BareDetour& detour) {
    const float a[3] = {kFrom.x, kFrom.y, kFrom.z}, b[3] = {kTo.x, kTo.y, kTo.z};
    const float extents[3] = {2, 4, 2};
    dtPolyRef polys[512];
    float corners[3 * 256];
    dtPolyRef start = 0, end = 0;
    float from[3], to[3];
    detour.query->findNearestPoly(a, extents, &detour.filter, &start, from);
    detour.query->findNearestPoly(b, extents, &detour.filter, &end, to);
    int count = 0, cornerCount = 0;
    detour.query->findPath(start, end, from, to, &detour.filter, polys, &count, 512);
    detour.query->findStraightPath(from, to, polys, count, corners, nullptr, nullptr, &cornerCount, 256);
    return cornerCount;
}

// The floor.
void BareDetourPathAcrossTheRoom(benchmark::State& state) {
    IndoorRoom room;
    if (room.tile.empty()) return state.SkipWithError("InDoorScene has no baked mesh");
    BareDetour detour(room.tile);
    for (auto _ : state) benchmark::DoNotOptimize(BarePath(detour));
}
BENCHMARK(BareDetourPathAcrossTheRoom)->Iterations(20000)->Unit(benchmark::kMicrosecond);

// The two side by side on a shared machine: batches of each in turn, so that both see the same
// load; "ratio" is the engine's time over the bare time.
void PathBesideBareDetour(benchmark::State& state) {
    IndoorRoom room;
    if (room.tile.empty()) return state.SkipWithError("InDoorScene has no baked mesh");
    BareDetour detour(room.tile);
    NavMeshPath path;
    double ours = 0, bare = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 200; ++i) {
            NavMesh::CalculatePath(kFrom, kTo, path);
            benchmark::DoNotOptimize(path.corners.data());
        }
        auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < 200; ++i) benchmark::DoNotOptimize(BarePath(detour));
        auto t2 = std::chrono::steady_clock::now();
        ours += std::chrono::duration<double>(t1 - t0).count();
        bare += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = bare > 0 ? ours / bare : 0;
}
BENCHMARK(PathBesideBareDetour)->Iterations(100)->Unit(benchmark::kMillisecond);

// Fifty agents on a grid over the room's floor, each walking to the mirrored point and back.
std::vector<Vector3> CrowdSpots() {
    std::vector<Vector3> spots;
    for (int i = 0; i < 50; ++i) {
        const Vector3 p{-4.3f + 0.9f * static_cast<float>(i % 10), 0, -4.3f + 0.9f * static_cast<float>(i / 10)};
        NavMeshHit hit;
        if (NavMesh::SamplePosition(p, hit, 0.6f)) spots.push_back(hit.position);
    }
    return spots;
}

void FiftyCrowdAgentsStepped(benchmark::State& state) {
    IndoorRoom room;
    const std::vector<Vector3> spots = CrowdSpots();
    std::vector<NavMeshAgent*> agents;
    for (size_t i = 0; i < spots.size() && agents.size() < 50; ++i) {
        GameObject* go = GameObject::Create("Walker");
        go->transform().position(spots[i]);
        auto* agent = go->AddComponent<NavMeshAgent>();
        agent->radius = 0.2f;
        agent->speed = 1.5f;
        agents.push_back(agent);
    }
    NavWorld& world = NavWorld::Get();
    int turn = 0;
    for (auto _ : state) {
        if (++turn % 120 == 1)
            for (size_t i = 0; i < agents.size(); ++i)
                agents[i]->SetDestination(spots[(turn / 120) % 2 ? i : spots.size() - 1 - i]);
        world.Step(1.0f / 60.0f);
    }
    state.SetLabel(std::to_string(agents.size()) + " agents");
}
BENCHMARK(FiftyCrowdAgentsStepped)->Iterations(1200)->Unit(benchmark::kMicrosecond);

// The floor: Detour's own crowd of fifty on the same mesh and the same errands.
void BareDetourCrowdOfFifty(benchmark::State& state) {
    IndoorRoom room;
    const std::vector<Vector3> spots = CrowdSpots();
    BareDetour detour(room.tile);
    dtCrowd* crowd = dtAllocCrowd();
    crowd->init(128, 2.0f, detour.mesh);
    dtObstacleAvoidanceParams avoid = *crowd->getObstacleAvoidanceParams(0);
    avoid.adaptiveDivs = 5, avoid.adaptiveRings = 2, avoid.adaptiveDepth = 1;
    crowd->setObstacleAvoidanceParams(0, &avoid);
    std::vector<int> ids;
    for (size_t i = 0; i < spots.size() && ids.size() < 50; ++i) {
        dtCrowdAgentParams p{};
        p.radius = 0.2f, p.height = 2, p.maxAcceleration = 8, p.maxSpeed = 1.5f;
        p.collisionQueryRange = p.radius * 12, p.pathOptimizationRange = p.radius * 30;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                        DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
        p.separationWeight = 2;
        const float at[3] = {spots[i].x, spots[i].y, spots[i].z};
        ids.push_back(crowd->addAgent(at, &p));
    }
    int turn = 0;
    const float extents[3] = {2, 4, 2};
    for (auto _ : state) {
        if (++turn % 120 == 1) {
            for (size_t i = 0; i < ids.size(); ++i) {
                const Vector3& goal = spots[(turn / 120) % 2 ? i : spots.size() - 1 - i];
                const float g[3] = {goal.x, goal.y, goal.z};
                dtPolyRef ref = 0;
                float onMesh[3];
                detour.query->findNearestPoly(g, extents, crowd->getFilter(0), &ref, onMesh);
                crowd->requestMoveTarget(ids[i], ref, onMesh);
            }
        }
        crowd->update(1.0f / 60.0f, nullptr);
    }
    dtFreeCrowd(crowd);
}
BENCHMARK(BareDetourCrowdOfFifty)->Iterations(1200)->Unit(benchmark::kMicrosecond);

void LoadBakedIndoorMesh(benchmark::State& state) {
    IndoorRoom room;
    if (!room.surface || room.tile.empty()) return state.SkipWithError("InDoorScene has no baked mesh");
    const std::string path = App::Current().AssetPath(room.surface->bakedMesh);
    for (auto _ : state) {
        uint64_t fingerprint = 0;
        std::vector<uint8_t> tile;
        NavMeshFile::Read(path, fingerprint, tile, nullptr);
        NavWorld::Get().SetMesh(room.surface, tile, nullptr);
    }
    state.SetLabel(std::to_string(room.tile.size()) + " bytes, " + std::to_string(NavWorld::Get().polygonCount()) + " polygons");
}
BENCHMARK(LoadBakedIndoorMesh)->Iterations(200)->Unit(benchmark::kMicrosecond);

// The floor: what a scene without a baked mesh pays at load (gathering its colliders and Recast).
void BuildIndoorMeshFromScratch(benchmark::State& state) {
    IndoorRoom room;
    if (!room.surface) return state.SkipWithError("InDoorScene has no NavMeshSurface");
    for (auto _ : state) benchmark::DoNotOptimize(room.surface->Build(nullptr, nullptr));
}
BENCHMARK(BuildIndoorMeshFromScratch)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
