// Bone skinning: a skinned mesh asset follows the objects its bone paths name, mixed by each
// vertex's weights, after its blend shapes; its bounds follow the pose; a missing bone leaves it
// in its bind pose; faults in the asset's skin are named.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/Log.h"
#include "engine/render/MeshLoader.h"
#include "tests/engine/anim/AnimTestKit.h"
#include "tests/support/TempAssets.h"

namespace eng::test {
namespace {

// Three vertices along x: at the body (all body), at 1 (half body, half tail), at 2 (all tail).
// The tail bone sits at x = 2 in the mesh, so its bind pose moves it back to the origin.
std::string Strip(const std::string& tailPath) {
    return R"({"vertices": [0,0,0, 1,0,0, 2,0,0, 2,1,0], "triangles": [0, 1, 3, 1, 2, 3],
       "bones": [{"path": "Rig/Body"}, {"path": ")" + tailPath + R"(", "bindPose": [1,0,0,0, 0,1,0,0, 0,0,1,0, -2,0,0,1]}],
       "boneIndices": [0,0,0,0, 0,1,0,0, 1,0,0,0, 1,0,0,0],
       "boneWeights": [1,0,0,0, 2,2,0,0, 1,0,0,0, 1,0,0,0],
       "blendShapes": [{"name": "Lift", "offset": [0, 0, 1]}]})";
}

class SkinningTest : public AnimFixture {
protected:
    SkinnedMeshRenderer* Skin(const std::string& tailPath) {
        assets.Write("meshes/Strip.json", Strip(tailPath));
        std::string error;
        auto mesh = MeshLoader::Load(assets.root() + "/meshes/Strip.json", error);
        EXPECT_TRUE(mesh) << error;
        auto* skin = lamp->AddComponent<SkinnedMeshRenderer>();
        skin->sharedMesh(mesh);
        return skin;
    }
    static void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
        EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
        EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
        EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
    }
    // The bounds (from the bones alone) hold every vertex as skinned.
    static void ExpectHolds(SkinnedMeshRenderer& skin, const char* what) {
        Bounds box = skin.bounds();
        box.Expand(1e-4f);
        for (const Vector3& v : skin.bakedMesh()->vertices) {
            const Vector3 world = skin.transform().TransformPoint(v);
            EXPECT_TRUE(box.Contains(world)) << what << ": " << world.x << ", " << world.y << ", " << world.z;
        }
    }
    TempAssets assets;
};

TEST_F(SkinningTest, VerticesFollowTheirBonesByWeightAfterTheBlendShapes) {
    SkinnedMeshRenderer* skin = Skin("Rig/Body/Tail");
    ASSERT_EQ(skin->bones().size(), 2u);
    tail->transform().localPosition(Vector3(2, 0, 0));  // the bind pose: nothing moves
    ExpectNear(skin->bakedMesh()->vertices[2], Vector3(2, 0, 0), "in the bind pose");
    EXPECT_NEAR(skin->bakedMesh()->normals[0].z, 1.0f, 1e-4f) << "the normal as built";

    body->transform().localPosition(Vector3(0, 1, 0));
    tail->transform().localRotation(Quaternion::Euler(0, 0, 90));  // the tail turns up about z
    auto mesh = skin->bakedMesh();
    ExpectNear(mesh->vertices[0], Vector3(0, 1, 0), "all body: carried up");
    ExpectNear(mesh->vertices[2], Vector3(2, 1, 0), "on the tail's pivot");
    ExpectNear(mesh->vertices[3], Vector3(1, 1, 0), "all tail: turned about its pivot");
    ExpectNear(mesh->vertices[1], Vector3(1.5f, 0.5f, 0), "half and half: the middle of both bones' places");
    ExpectHolds(*skin, "posed");

    skin->SetBlendShapeWeight(0, 50);
    ExpectNear(skin->bakedMesh()->vertices[0], Vector3(0, 1, 0.5f), "the shape moves the vertex, then the bone");

    lamp->transform().localPosition(Vector3(0, 0, 3));  // the renderer's own move is its draw matrix
    ExpectNear(skin->bakedMesh()->vertices[0], Vector3(0, 1, -2.5f), "in the renderer's space");
    ExpectHolds(*skin, "shaped and moved");
    body->transform().localPosition(Vector3(0, 10, 0));
    EXPECT_GT(skin->bounds().min().y, 5.0f) << "the bounds follow the bones";
    ExpectHolds(*skin, "carried far");
}

TEST_F(SkinningTest, AMissingBoneLeavesTheMeshInItsBindPoseAndIsWarnedOnce) {
    SkinnedMeshRenderer* skin = Skin("Rig/Body/Nothing");
    body->transform().localPosition(Vector3(0, 5, 0));
    EXPECT_TRUE(skin->bones().empty());
    ExpectNear(skin->bakedMesh()->vertices[0], Vector3(0, 0, 0), "bind pose");
    skin->bakedMesh();
    int warnings = 0;
    for (auto& line : Log::Captured()) warnings += line.text.find("\"Rig/Body/Nothing\"") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    // Once the bone exists it is found.
    GameObject* nothing = h.Create("Nothing");
    nothing->transform().SetParent(&body->transform(), false);
    EXPECT_EQ(skin->bones().size(), 2u);
    ExpectNear(skin->bakedMesh()->vertices[0], Vector3(0, 5, 0), "skinned again");
}

TEST(SkinLoadTest, FaultsInTheSkinAreNamed) {
    TempAssets assets;
    const std::string tri = R"("vertices": [0,0,0, 1,0,0, 0,1,0], "triangles": [0, 1, 2])";
    const std::string bone = R"("bones": [{"path": "Rig"}])";
    const std::string indices = R"("boneIndices": [0,0,0,0, 0,0,0,0, 0,0,0,0])";
    const std::string weights = R"("boneWeights": [1,0,0,0, 1,0,0,0, 1,0,0,0])";
    struct Case {
        std::string text;
        const char* fault;
    } cases[] = {
        {tri + ", " + indices + ", " + weights, "given without bones"},
        {tri + R"(, "bones": [{"path": ""}], )" + indices + ", " + weights, "bones[0].path: expected the bone's path"},
        {tri + R"(, "bones": [{"path": "Rig", "bindPose": [1, 0]}], )" + indices + ", " + weights, "bones[0].bindPose: expected 16 numbers"},
        {tri + ", " + bone + R"(, "boneIndices": [0,0,0,0], )" + weights, "boneIndices: expected four bone indices per vertex"},
        {tri + ", " + bone + ", " + indices, "boneWeights: expected four weights per vertex"},
        {tri + ", " + bone + R"(, "boneIndices": [0,0,0,0, 0,1,0,0, 0,0,0,0], )" + weights, "vertex 1 names a bone outside bones"},
        {tri + ", " + bone + ", " + indices + R"(, "boneWeights": [1,0,0,0, 1,-1,0,0, 1,0,0,0])", "vertex 1: expected weights of 0 or more"},
        {tri + ", " + bone + ", " + indices + R"(, "boneWeights": [1,0,0,0, 1,0,0,0, 0,0,0,0])", "vertex 2 has no weight"},
    };
    for (const Case& c : cases) {
        assets.Write("meshes/Bad.json", "{" + c.text + "}");
        std::string error;
        EXPECT_FALSE(MeshLoader::Load(assets.root() + "/meshes/Bad.json", error)) << c.text;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
        EXPECT_NE(error.find("Bad.json"), std::string::npos) << error;
    }
    // A face shape given as the moves of some vertices.
    for (const auto& [shape, fault] : {std::pair<const char*, const char*>{R"({"name": "S", "deltas": [0, 1, 0]})", "indices: expected"},
                                       {R"({"name": "S", "indices": [1], "deltas": [0, 1]})", "deltas: expected one x, y, z triple per index"},
                                       {R"({"name": "S", "indices": [3], "deltas": [0, 1, 0]})", "indices: a vertex outside the mesh"}}) {
        assets.Write("meshes/Bad.json", "{" + tri + R"(, "blendShapes": [)" + shape + "]}");
        std::string error;
        EXPECT_FALSE(MeshLoader::Load(assets.root() + "/meshes/Bad.json", error)) << shape;
        EXPECT_NE(error.find(std::string("blendShapes[0].") + fault), std::string::npos) << error;
    }
    assets.Write("meshes/Good.json", "{" + tri + ", " + bone + ", " + indices + R"(, "boneWeights": [3,1,0,0, 1,0,0,0, 1,0,0,0],
        "blendShapes": [{"name": "Up", "indices": [2], "deltas": [0, 0, 0.5]}]})");
    std::string error;
    auto mesh = MeshLoader::Load(assets.root() + "/meshes/Good.json", error);
    ASSERT_TRUE(mesh) << error;
    EXPECT_TRUE(mesh->isSkinned());
    EXPECT_FLOAT_EQ(mesh->boneWeights[0].weight[0], 0.75f) << "weights scaled to sum to 1";
    ASSERT_EQ(mesh->blendShapeCount(), 1);
    EXPECT_FLOAT_EQ(mesh->GetBlendShape(0)->deltaVertices[2].z, 0.5f);
    EXPECT_FLOAT_EQ(mesh->GetBlendShape(0)->deltaVertices[1].z, 0.0f) << "a vertex not listed stays";
}

}  // namespace
}  // namespace eng::test
