// Every clip of the cat, sampled through its length, keeps each paw joined to its leg and the
// tail's tuft below the top of the head.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPoser.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Assets.h"
#include "tests/game/character/CatFixture.h"

namespace cat::test {
namespace {

using CatPoses = CatFixture;

eng::Bounds BoundsOf(eng::Transform& model, const std::string& path) {
    eng::Transform* part = model.Find(path);
    EXPECT_NE(part, nullptr) << path;
    eng::Renderer* r = part ? part->gameObject().GetComponent<eng::Renderer>() : nullptr;
    EXPECT_NE(r, nullptr) << path;
    return r ? r->bounds() : eng::Bounds{};
}

// How far apart two boxes are (0 when they touch or overlap).
float Gap(const eng::Bounds& a, const eng::Bounds& b) {
    eng::Vector3 lo = a.min(), hi = a.max(), olo = b.min(), ohi = b.max();
    float dx = std::max({0.0f, olo.x - hi.x, lo.x - ohi.x});
    float dy = std::max({0.0f, olo.y - hi.y, lo.y - ohi.y});
    float dz = std::max({0.0f, olo.z - hi.z, lo.z - ohi.z});
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

TEST_F(CatPoses, EveryClipKeepsThePawsOnTheLegsAndTheTailBelowTheHead) {
    std::ifstream file(h.app().AssetPath("animations/Cat.json"));
    ASSERT_TRUE(file) << "the cat's clips";
    const auto clips = nlohmann::json::parse(file)["clips"];
    ASSERT_GE(clips.size(), 20u);
    eng::Transform* model = animator->transform().Find("Model");
    ASSERT_NE(model, nullptr);
    eng::ClipPoser poser(*animator);
    for (const auto& [name, definition] : clips.items()) {
        auto clip = eng::Assets::Load<eng::AnimationClip>("animations/Cat.json#" + name);
        ASSERT_TRUE(clip) << name;
        for (float share : {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}) {
            const double t = share * definition.value("length", 1.0);
            poser.Apply(*clip, t, false, 1.0f);
            for (const char* leg : {"LeftFrontLeg", "RightFrontLeg", "LeftBackLeg", "RightBackLeg"}) {
                const std::string at = std::string(leg) + "/";
                EXPECT_LT(Gap(BoundsOf(*model, at + "Upper"), BoundsOf(*model, at + "Paw")), 0.005f)
                    << name << " at " << t << " s: the paw of " << leg << " comes off";
            }
            const eng::Bounds tuft = BoundsOf(*model, "Tail/Tip/Tuft");
            const eng::Bounds head = BoundsOf(*model, "HeadPivot/Head");
            EXPECT_LT(tuft.max().y, head.max().y) << name << " at " << t << " s: the tail's tip over the head";
        }
    }
}

}  // namespace
}  // namespace cat::test
