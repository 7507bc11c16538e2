#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshFile.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/App.h"
#include "tests/engine/nav/NavFixture.h"

namespace eng {
namespace {

// A floor with a sofa-sized block in the middle, a pit along z = 3..4 and a one-way jump link
// over it from the near side.
class NavMeshQueryTest : public test::NavFixture {
protected:
    NavMeshQueryTest() {
        Floor("Floor", {0, -0.1f, -1}, {10, 0.2f, 8});
        Floor("FarFloor", {0, -0.1f, 4.5f}, {10, 0.2f, 1});
        Box("Block", {0, 0.4f, -1}, {2, 0.8f, 2}, false);
        Link({-3, 0, 2.6f}, {-3, 0, 4.4f}, false);
    }
};

TEST_F(NavMeshQueryTest, QueriesFindTheMeshPathsAndEdges) {
    Surface();
    ASSERT_TRUE(NavMesh::hasMesh());

    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({2, 0.5f, -3}, hit, 1.0f));
    EXPECT_NEAR(hit.position.x, 2, 0.05f);
    EXPECT_NEAR(hit.position.y, 0, 0.1f);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0.9f, -1}, hit, 0.5f));  // on top of the block
    EXPECT_FALSE(NavMesh::SamplePosition({20, 0, 0}, hit, 2.0f));

    // Around the block: longer than the straight 4 m, with a corner beside it.
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-2, 0, -1}, {2, 0, -1}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_GT(path.corners.size(), 2u);
    EXPECT_GT(path.length(), 4.5f);

    // Over the pit only by the link, and only one way.
    ASSERT_TRUE(NavMesh::CalculatePath({-3, 0, 1}, {-3, 0, 4.6f}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_TRUE(NavMesh::CalculatePath({-3, 0, 4.6f}, {-3, 0, 1}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);

    // A ray along the ground stops at the block's margin; beside it it reaches its end.
    EXPECT_TRUE(NavMesh::Raycast({-3, 0, -1}, {3, 0, -1}, hit));
    EXPECT_LT(hit.position.x, -1.0f);
    EXPECT_GT(hit.position.x, -1.6f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 0.1f);
    EXPECT_FALSE(NavMesh::Raycast({-3, 0, -3.5f}, {3, 0, -3.5f}, hit));
    EXPECT_NEAR(hit.position.x, 3, 0.01f);
}

TEST_F(NavMeshQueryTest, WithoutAMeshQueriesFindNothing) {
    NavMeshHit hit;
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::hasMesh());
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, -3}, hit, 1.0f));
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, -3}, {1, 0, -3}, path));
    EXPECT_FALSE(NavMesh::Raycast({0, 0, -3}, {1, 0, -3}, hit));
}

TEST_F(NavMeshQueryTest, ABuildIsTheSameOnEveryRun) {
    NavMeshSurface* surface = Surface();
    uint64_t a = 0, b = 0;
    const auto first = surface->Build(&a, nullptr);
    const auto second = surface->Build(&b, nullptr);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    EXPECT_EQ(a, b);
}

TEST_F(NavMeshQueryTest, ABakedMeshIsLoadedWhileItMatchesTheScene) {
    NavMeshSurface* surface = Surface();
    const std::string file = (std::filesystem::temp_directory_path() / "nav_query_test.navmesh").string();
    std::string error;
    ASSERT_TRUE(surface->BakeTo(file, &error)) << error;
    surface->bakedMesh = file;  // an absolute path is taken as it is
    surface->gameObject().SetActive(false);
    surface->gameObject().SetActive(true);
    EXPECT_EQ(surface->source, "baked");
    EXPECT_GT(surface->polygons, 0);

    // The scene changed since the bake: the mesh is built anew, and says so.
    Log::ClearCaptured();
    Box("NewChair", {3, 0.4f, -3}, {0.6f, 0.8f, 0.6f}, false);
    surface->gameObject().SetActive(false);
    surface->gameObject().SetActive(true);
    EXPECT_EQ(surface->source, "built");
    EXPECT_TRUE(Log::ContainsFragment("made from other geometry"));

    // A damaged file is no mesh: built anew as well.
    { std::ofstream(file, std::ios::binary) << "PAWNAVMS garbage"; }
    surface->gameObject().SetActive(false);
    surface->gameObject().SetActive(true);
    EXPECT_EQ(surface->source, "built");
    uint64_t fingerprint = 0;
    std::vector<uint8_t> tile;
    EXPECT_FALSE(NavMeshFile::Read(file, fingerprint, tile, &error));
    std::filesystem::remove(file);
}

TEST_F(NavMeshQueryTest, ASceneWithNothingToWalkOnHasNoMesh) {
    GameObject* go = h.Create("Navigation");
    go->SetActive(false);
    auto* surface = go->AddComponent<NavMeshSurface>();
    surface->walkableLayers = {"Water"};
    Log::ClearCaptured();
    go->SetActive(true);
    EXPECT_EQ(surface->source, "none");
    EXPECT_FALSE(NavMesh::hasMesh());
    EXPECT_TRUE(Log::ContainsFragment("no mesh for"));
}

}  // namespace
}  // namespace eng
