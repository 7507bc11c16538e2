#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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
        {R"({"vertices": [0,0,0, 1,0,0, 0,1,0], "triangles": [0, 1, 2.0]})", "triangles: an index outside the vertices"},
        {R"({"vertices": [0,0,0, 1,0,"x", 0,1,0], "triangles": [0, 1, 2]})", "vertices: expected numbers"},
        {R"({"vertices": [0,0,0, 1,0,0, 0,1,0], "colors": [1,1,1,1, 1,1,1,1, 1,1,true,1], "triangles": [0, 1, 2]})",
         "colors: expected numbers"},
    };
    for (const Case& c : cases) {
        assets.Write("meshes/Bad.json", c.text);
        error.clear();
        EXPECT_FALSE(MeshLoader::Load(assets.root() + "/meshes/Bad.json", error)) << c.text;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
        EXPECT_NE(error.find("Bad.json"), std::string::npos) << "the file is named: " << error;
    }
}

bool SameVectors(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z) return false;
    return true;
}

// The cat's body reads its long number lists without a value per number; the mesh is exactly
// the one the JSON library's own values give (a "-0" in the text sends it down that path).
TEST(MeshLoaderTest, TheCatsBodyIsTheSameReadEitherWay) {
    const char* root = std::getenv("PAWVELLA_ASSETS");
    if (!root) GTEST_SKIP() << "PAWVELLA_ASSETS is not set";
    const std::string file = std::string(root) + "/meshes/CatBody.json";
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(text.substr(0, 1), "{");
    test::TempAssets assets;
    assets.Write("meshes/CatBody.json", R"({"unused": -0, )" + text.substr(1));
    std::string error;
    auto fast = MeshLoader::Load(file, error);
    ASSERT_TRUE(fast) << error;
    auto plain = MeshLoader::Load(assets.root() + "/meshes/CatBody.json", error);
    ASSERT_TRUE(plain) << error;
    EXPECT_GT(fast->vertices.size(), 1000u);
    EXPECT_TRUE(SameVectors(fast->vertices, plain->vertices));
    EXPECT_TRUE(SameVectors(fast->normals, plain->normals));
    EXPECT_EQ(fast->triangles(), plain->triangles());
    ASSERT_EQ(fast->colors.size(), plain->colors.size());
    for (size_t i = 0; i < fast->colors.size(); ++i)
        ASSERT_TRUE(fast->colors[i].r == plain->colors[i].r && fast->colors[i].g == plain->colors[i].g &&
                    fast->colors[i].b == plain->colors[i].b && fast->colors[i].a == plain->colors[i].a) << i;
    ASSERT_EQ(fast->bones.size(), plain->bones.size());
    ASSERT_EQ(fast->boneWeights.size(), plain->boneWeights.size());
    for (size_t v = 0; v < fast->boneWeights.size(); ++v)
        for (int k = 0; k < 4; ++k) {
            ASSERT_EQ(fast->boneWeights[v].boneIndex[k], plain->boneWeights[v].boneIndex[k]) << v;
            ASSERT_EQ(fast->boneWeights[v].weight[k], plain->boneWeights[v].weight[k]) << v;
        }
    ASSERT_EQ(fast->blendShapeCount(), plain->blendShapeCount());
    for (int s = 0; s < fast->blendShapeCount(); ++s) {
        EXPECT_EQ(fast->GetBlendShapeName(s), plain->GetBlendShapeName(s));
        EXPECT_TRUE(SameVectors(fast->GetBlendShape(s)->deltaVertices, plain->GetBlendShape(s)->deltaVertices)) << s;
        EXPECT_TRUE(SameVectors(fast->GetBlendShape(s)->deltaNormals, plain->GetBlendShape(s)->deltaNormals)) << s;
    }
}

}  // namespace
}  // namespace eng
