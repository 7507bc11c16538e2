// The flock trail's dog and sheep, posed by every clip of theirs through its length, keep each leg
// joined to the body above it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPoser.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/GameObject.h"
#include "minigames/trail/TrailComponents.h"
#include "tests/support/GameHarness.h"

namespace Brooktail::test {
namespace {

eng::Bounds BoundsOf(eng::GameObject& animal, const std::string& path) {
    eng::Transform* part = animal.transform().Find(path);
    EXPECT_NE(part, nullptr) << path;
    eng::Renderer* r = part ? part->gameObject().GetComponent<eng::Renderer>() : nullptr;
    EXPECT_NE(r, nullptr) << path;
    return r ? r->bounds() : eng::Bounds{};
}

// How far apart two boxes are (0 when they touch or overlap).
float Gap(const eng::Bounds& a, const eng::Bounds& b) {
    const eng::Vector3 lo = a.min(), hi = a.max(), olo = b.min(), ohi = b.max();
    const float dx = std::max({0.0f, olo.x - hi.x, lo.x - ohi.x});
    const float dy = std::max({0.0f, olo.y - hi.y, lo.y - ohi.y});
    const float dz = std::max({0.0f, olo.z - hi.z, lo.z - ohi.z});
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

TEST(TrailAnimalPoses, EveryClipKeepsTheLegsOnTheBody) {
    eng::test::GameHarness h;
    RegisterTrailComponents();
    h.LoadScene("Brooktail");
    std::ifstream file(h.app().AssetPath("animations/TrailAnimal.json"));
    ASSERT_TRUE(file) << "the animals' clips";
    const auto clips = nlohmann::json::parse(file)["clips"];
    ASSERT_GE(clips.size(), 3u);
    struct Animal {
        const char* path;
        const char* body;  // the part the legs hang from
    } animals[] = {{"Characters/Sheepdog/Leader", "Body/Torso"}, {"Characters/Sheepdog/Follower", "Body/Wool"}};
    eng::GameObject* services = eng::GameObject::Find("Services");
    ASSERT_NE(services, nullptr);
    for (const Animal& animal : animals) {
        // The flock waits inactive until a session starts.
        eng::Transform* found = services->transform().Find(animal.path);
        ASSERT_NE(found, nullptr) << animal.path;
        eng::GameObject* object = &found->gameObject();
        auto* animator = object->GetComponent<eng::Animator>();
        ASSERT_NE(animator, nullptr) << animal.path;
        eng::ClipPoser poser(*animator);
        for (const auto& [name, definition] : clips.items()) {
            auto clip = eng::Assets::Load<eng::AnimationClip>("animations/TrailAnimal.json#" + name);
            ASSERT_TRUE(clip) << name;
            for (float share : {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}) {
                const double t = share * definition.value("length", 1.0);
                poser.Apply(*clip, t, false, 1.0f);
                const eng::Bounds body = BoundsOf(*object, animal.body);
                for (const char* leg : {"Body/LegFL", "Body/LegFR", "Body/LegBL", "Body/LegBR"})
                    EXPECT_LT(Gap(BoundsOf(*object, leg), body), 0.005f) << animal.path << " " << name << " at " << t << " s: " << leg << " comes off";
            }
        }
    }
}

}  // namespace
}  // namespace Brooktail::test
