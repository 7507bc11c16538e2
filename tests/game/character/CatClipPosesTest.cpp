// Every clip of the cat, sampled through its length, keeps its one skinned body in one piece with
// no triangle stretched far, inside its renderer's bounds, each paw joined to its leg, and the
// tail's tuft below the top of the head.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <numeric>
#include <set>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPoser.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/scene/Assets.h"
#include "tests/game/character/CatFixture.h"

namespace cat::test {
namespace {

using CatPoses = CatFixture;

// A posed edge may grow to this many times its length as built (the skin of a raised leg's
// shoulder stretches; a tear would be far longer), counting edges shorter than kShortEdge as that
// long; and no edge grows past kLongestEdge (the mesher's grid step is 0.017).
constexpr float kMostStretch = 3.0f;
constexpr float kShortEdge = 0.008f;
constexpr float kLongestEdge = 0.07f;
// Paw and leg vertices stay within this of each other (about one grid step of the mesher).
constexpr float kMostPawGap = 0.03f;

int Components(const eng::Mesh& mesh) {
    std::vector<int> root(mesh.vertices.size());
    std::iota(root.begin(), root.end(), 0);
    auto find = [&](int v) {
        while (root[static_cast<size_t>(v)] != v) v = root[static_cast<size_t>(v)] = root[static_cast<size_t>(root[static_cast<size_t>(v)])];
        return v;
    };
    const std::vector<int> tris = mesh.triangles();
    std::vector<bool> used(mesh.vertices.size(), false);
    for (size_t i = 0; i < tris.size(); ++i) {
        used[static_cast<size_t>(tris[i])] = true;
        root[static_cast<size_t>(find(tris[i]))] = find(tris[i - i % 3]);
    }
    std::set<int> pieces;
    for (size_t v = 0; v < root.size(); ++v)
        if (used[v]) pieces.insert(find(static_cast<int>(v)));
    return static_cast<int>(pieces.size()) + static_cast<int>(std::count(used.begin(), used.end(), false));
}

// The vertices a bone carries (almost) alone, split by their height in the bone's own space as
// built: below `below`, and from `from` up to `to`.
struct BoneRegions {
    std::vector<size_t> low, high;
};
BoneRegions Regions(const eng::Mesh& mesh, int bone, float below, float from, float to) {
    BoneRegions r;
    for (size_t v = 0; v < mesh.vertices.size(); ++v) {
        const eng::BoneWeight& w = mesh.boneWeights[v];
        if (w.boneIndex[0] != bone || w.weight[0] < 0.9f) continue;
        const float y = mesh.bones[static_cast<size_t>(bone)].bindPose.MultiplyPoint3x4(mesh.vertices[v]).y;
        if (y < below) r.low.push_back(v);
        else if (y >= from && y < to) r.high.push_back(v);
    }
    return r;
}

float Nearest(const std::vector<eng::Vector3>& at, const std::vector<size_t>& a, const std::vector<size_t>& b) {
    float best = 1e9f;
    for (size_t i : a)
        for (size_t j : b) best = std::min(best, eng::Vector3::Distance(at[i], at[j]));
    return best;
}

int BoneIndex(const eng::Mesh& mesh, const std::string& path) {
    for (size_t b = 0; b < mesh.bones.size(); ++b)
        if (mesh.bones[b].path == path) return static_cast<int>(b);
    ADD_FAILURE() << "no bone " << path;
    return 0;
}

TEST_F(CatPoses, EveryClipKeepsTheBodyInOnePieceWithThePawsOnTheLegsAndTheTailBelowTheHead) {
    std::ifstream file(h.app().AssetPath("animations/Cat.json"));
    ASSERT_TRUE(file) << "the cat's clips";
    const auto clips = nlohmann::json::parse(file)["clips"];
    ASSERT_GE(clips.size(), 20u);
    eng::Transform* model = animator->transform().Find("Model");
    ASSERT_NE(model, nullptr);
    eng::Transform* head = model->Find("HeadPivot/Head");
    ASSERT_NE(head, nullptr);
    auto* skin = head->gameObject().GetComponent<eng::SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    const std::shared_ptr<eng::Mesh> mesh = skin->sharedMesh();
    ASSERT_TRUE(mesh && mesh->isSkinned()) << "the cat's body is one skinned mesh";
    ASSERT_EQ(skin->bones().size(), mesh->bones.size()) << "every bone found";
    EXPECT_EQ(Components(*mesh), 1) << "one connected piece";

    std::map<std::pair<int, int>, float> built;  // every edge and its length as built
    const std::vector<int> tris = mesh->triangles();
    for (size_t t = 0; t < tris.size(); t += 3)
        for (int e = 0; e < 3; ++e) {
            int a = tris[t + static_cast<size_t>(e)], b = tris[t + static_cast<size_t>((e + 1) % 3)];
            built[{std::min(a, b), std::max(a, b)}] =
                eng::Vector3::Distance(mesh->vertices[static_cast<size_t>(a)], mesh->vertices[static_cast<size_t>(b)]);
        }
    std::map<std::string, BoneRegions> legs;  // paw: from 0.265 below the pivot; leg: above it
    for (const char* leg : {"LeftFrontLeg", "RightFrontLeg", "LeftBackLeg", "RightBackLeg"}) {
        legs[leg] = Regions(*mesh, BoneIndex(*mesh, std::string("Model/") + leg), -0.265f, -0.265f, -0.1f);
        ASSERT_FALSE(legs[leg].low.empty() || legs[leg].high.empty()) << leg;
    }
    const BoneRegions tuft = Regions(*mesh, BoneIndex(*mesh, "Model/Tail/Tip"), -1e9f, 0.18f, 1.0f);
    const BoneRegions crown = Regions(*mesh, BoneIndex(*mesh, "Model/HeadPivot"), -1e9f, 0.1f, 1.0f);
    ASSERT_FALSE(tuft.high.empty() || crown.high.empty());
    auto highest = [](const std::vector<eng::Vector3>& at, const std::vector<size_t>& which) {
        float y = -1e9f;
        for (size_t v : which) y = std::max(y, at[v].y);
        return y;
    };

    eng::ClipPoser poser(*animator);
    float worstStretch = 0, worstLength = 0;
    for (const auto& [name, definition] : clips.items()) {
        auto clip = eng::Assets::Load<eng::AnimationClip>("animations/Cat.json#" + name);
        ASSERT_TRUE(clip) << name;
        for (float share : {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}) {
            const double t = share * definition.value("length", 1.0);
            poser.Apply(*clip, t, false, 1.0f);
            // The posed body in the model's space.
            const eng::Matrix4x4 toModel = model->worldToLocalMatrix() * head->localToWorldMatrix();
            std::vector<eng::Vector3> at;
            eng::Bounds box = skin->bounds();
            box.Expand(1e-4f);
            int outside = 0;  // culling must never drop a posed body that is on screen
            for (const eng::Vector3& v : skin->bakedMesh()->vertices) {
                at.push_back(toModel.MultiplyPoint3x4(v));
                outside += !box.Contains(head->TransformPoint(v));
            }
            EXPECT_EQ(outside, 0) << name << " at " << t << " s: vertices outside the renderer's bounds";
            float stretch = 0, longest = 0;
            for (const auto& [edge, length] : built) {
                const float posed = eng::Vector3::Distance(at[static_cast<size_t>(edge.first)], at[static_cast<size_t>(edge.second)]);
                longest = std::max(longest, posed);
                stretch = std::max(stretch, posed / std::max(length, kShortEdge));
            }
            worstStretch = std::max(worstStretch, stretch);
            worstLength = std::max(worstLength, longest);
            EXPECT_LT(stretch, kMostStretch) << name << " at " << t << " s: a triangle of the body stretched " << stretch << " times";
            EXPECT_LT(longest, kLongestEdge) << name << " at " << t << " s: an edge of the body grew to " << longest;
            for (const auto& [leg, regions] : legs)
                EXPECT_LT(Nearest(at, regions.low, regions.high), kMostPawGap) << name << " at " << t << " s: the paw of " << leg << " comes off";
            EXPECT_LT(highest(at, tuft.high), highest(at, crown.high)) << name << " at " << t << " s: the tail's tip over the head";
        }
    }
    std::cout << "over every clip, the most stretch of an edge: " << worstStretch << " times, the longest edge: " << worstLength << "\n";
}

}  // namespace
}  // namespace cat::test
