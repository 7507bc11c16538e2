#include <gtest/gtest.h>

#include <string>

#include "engine/render/MeshLoader.h"
#include "tests/support/TempAssets.h"

namespace eng {
namespace {

// A mesh asset given whole: its triangles as written, normals worked out when absent, and each
// fault named by its field.
TEST(MeshLoaderTest, AMeshGivenWholeLoadsAndItsFaultsAreNamed) {
    test::TempAssets assets;
    assets.Write("meshes/Tri.json", R"({"vertices": [0,0,0, 1,0,0, 0,1,0], "triangles": [0, 1, 2]})");
    std::string error;
    auto mesh = MeshLoader::Load(assets.root() + "/meshes/Tri.json", error);
    ASSERT_TRUE(mesh) << error;
    EXPECT_EQ(mesh->vertices.size(), 3u);
    EXPECT_EQ(mesh->triangles(), std::vector<int>({0, 1, 2}));
    ASSERT_EQ(mesh->normals.size(), 3u);
    EXPECT_NEAR(std::abs(mesh->normals[0].z), 1.0f, 1e-5f) << "the face's normal";

    struct Case {
        const char* text;
        const char* fault;
    } cases[] = {
        {R"({"vertices": [0,0,0, 1,0,0, 0,1,0], "triangles": [0, 1, 3]})", "triangles: an index outside the vertices"},
        {R"({"vertices": [0,0,0, 1,0], "triangles": [0, 1, 2]})", "vertices: expected a list of x, y, z triples"},
        {R"({"vertices": [0,0,0, 1,0,0, 0,1,0], "triangles": [0, 1]})", "triangles: expected a list of vertex index triples"},
        {R"({"vertices": [0,0,0, 1,0,0, 0,1,0], "normals": [0,0,1], "triangles": [0, 1, 2]})",
         "normals: expected one triple per vertex"},
    };
    for (const Case& c : cases) {
        assets.Write("meshes/Bad.json", c.text);
        error.clear();
        EXPECT_FALSE(MeshLoader::Load(assets.root() + "/meshes/Bad.json", error)) << c.text;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
        EXPECT_NE(error.find("Bad.json"), std::string::npos) << "the file is named: " << error;
    }
}

}  // namespace
}  // namespace eng
