// Props on real physics: what a drop onto each kind of surface does, the cat's touch, and the
// pieces a break scatters.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Transform.h"
#include "game/toys/PropsCollider.h"
#include "tests/support/GameHarness.h"

namespace cat::test {
namespace {

// A fresh world for each case: the harness is made per case.
struct World {
    eng::GameObject& Block(const std::string& name, const std::string& tag, const eng::Vector3& at, const eng::Vector3& size) {
        eng::GameObject& o = *h.Create(name);
        o.tag(tag);
        o.transform().position(at);
        o.transform().localScale(size);
        o.AddComponent<eng::BoxCollider>();
        return o;
    }
    PropsCollider& Prop(const eng::Vector3& at, bool fallingBroken, bool broken = false, bool bounce = false) {
        eng::GameObject& o = *h.Create("Cup");
        o.tag("MoveProps");
        o.transform().position(at);
        o.transform().localScale({0.2f, 0.2f, 0.2f});
        o.AddComponent<eng::BoxCollider>();
        o.AddComponent<eng::Rigidbody>()->mass = 0.3f;
        auto* prop = o.AddComponent<PropsCollider>();
        prop->IsFallingBroken = fallingBroken;
        prop->IsBroken = broken;
        prop->IsBounce = bounce;
        return *prop;
    }
    eng::test::GameHarness h;
};

bool Gone(const char* name) { return eng::GameObject::Find(name) == nullptr; }

TEST(PropsColliderTest, WhatADropOntoASurfaceDoes) {
    struct Case {
        const char* surface;
        float height;     // above the surface: 0.01 lands slowly, 1.2 fast
        float waitFirst;  // seconds of game time before the drop
        bool fragile;
        bool breaks;
        bool sounds;  // BeforeTime moves to the landing
    } cases[] = {
        {"Floor", 0.01f, 0, true, true, false},      // slow: breaks at once, no thud
        {"Floor", 1.2f, 0, true, false, false},      // fast within 2 s of BeforeTime 0: nothing at all
        {"LaserLine", 1.2f, 2.5f, true, true, true},  // fast and late: thud, then it breaks
        {"Floor", 1.2f, 2.5f, false, false, true},    // sturdy: only the thud
        {"Untagged", 1.2f, 2.5f, true, false, false},  // not a floor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.surface) + " from " + std::to_string(c.height));
        World w;
        auto& h = w.h;
        w.Block("Ground", c.surface, {0, -0.5f, 0}, {4, 1, 4});
        h.RunFor(c.waitFirst);
        PropsCollider& prop = w.Prop({0, 0.1f + c.height, 0}, c.fragile);
        eng::Ref<PropsCollider> ref(&prop);
        ASSERT_TRUE(h.RunUntil([&] { return !ref || ref->BeforeTime > 0 || ref->GetComponent<eng::Rigidbody>()->IsSleeping(); }, 3));
        h.RunFor(1.2f);
        EXPECT_EQ(Gone("Cup"), c.breaks);
        if (ref) {
            EXPECT_EQ(ref->BeforeTime > 0, c.sounds);
        }
    }
}

TEST(PropsColliderTest, TheCatsTouchBreaksBouncesOrOnlyClinks) {
    struct Case {
        bool broken, bounce;
        bool gone, jumps;
    } cases[] = {{true, false, true, false}, {false, true, false, true}, {false, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.broken) + std::to_string(c.bounce));
        World w;
        auto& h = w.h;
        w.Block("Ground", "Untagged", {0, -0.5f, 0}, {6, 1, 6});
        PropsCollider& prop = w.Prop({0, 0.1f, 0}, false, c.broken, c.bounce);
        prop.Strength = 30;
        eng::Ref<PropsCollider> ref(&prop);
        h.RunFor(0.5f);  // settled on the ground
        // The cat walks into it from the side.
        eng::GameObject& cat = w.Block("Cat", "Animal", {-1, 0.2f, 0}, {0.4f, 0.4f, 0.4f});
        auto* body = cat.AddComponent<eng::Rigidbody>();
        body->isKinematic = true;
        float highest = 0;
        for (int i = 0; i < 60 && ref; ++i) {
            body->MovePosition(cat.transform().position() + eng::Vector3(0.02f, 0, 0));
            h.Step();
            if (ref) highest = std::max(highest, ref->transform().position().y);
        }
        h.RunFor(1.2f);
        EXPECT_EQ(Gone("Cup"), c.gone);
        EXPECT_EQ(highest > 0.3f, c.jumps) << "highest " << highest;
    }
}

TEST(PropsColliderTest, ABreakScattersThePiecesAndClearsThemAwayInTime) {
    World w;
    auto& h = w.h;
    w.Block("Ground", "Floor", {0, -0.5f, 0}, {6, 1, 6});
    eng::GameObject& vase = *h.Create("Vase");
    vase.transform().position({0, 0.3f, 0});
    vase.AddComponent<eng::BoxCollider>()->size = {0.3f, 0.3f, 0.3f};
    vase.AddComponent<eng::Rigidbody>();
    auto* prop = vase.AddComponent<PropsCollider>();
    prop->IsDetachChild = true;
    prop->Strength = 0.05f;
    auto piece = [&](const char* name, const eng::Vector3& at) {
        eng::GameObject& p = *h.Create(name);
        p.transform().SetParent(&vase.transform(), false);
        p.transform().localPosition(at);
        p.transform().localScale({0.08f, 0.08f, 0.08f});
        p.AddComponent<eng::MeshFilter>();
        p.AddComponent<eng::MeshRenderer>();
    };
    piece("Destroy", {0, 0, 0});
    piece("ShardA", {0.08f, 0, 0});
    piece("ShardB", {-0.08f, 0, 0});
    h.Step();
    const float broke = eng::Time::time();
    prop->Break();
    for (const char* name : {"Destroy", "ShardA", "ShardB"}) {
        eng::GameObject* p = eng::GameObject::Find(name);
        ASSERT_NE(p, nullptr) << name << " is a root object now";
        EXPECT_EQ(p->GetComponent<eng::Rigidbody>() != nullptr, std::string(name) != "Destroy") << name;
    }
    EXPECT_FALSE(eng::GameObject::Find("Destroy")->GetComponent<eng::MeshRenderer>()->enabled());
    auto* shard = eng::GameObject::Find("ShardA")->GetComponent<eng::Rigidbody>();
    EXPECT_FLOAT_EQ(shard->drag, 0.9f);
    EXPECT_FLOAT_EQ(shard->angularDrag, 0.6f);
    EXPECT_NEAR(shard->mass, 2.75f * 0.08f * 0.08f * 0.08f, 1e-6);  // density 2.75 over its new box
    h.RunFor(0.4f);
    EXPECT_GT(eng::GameObject::Find("ShardA")->transform().position().x, 0.1f);  // thrown outwards
    EXPECT_LT(eng::GameObject::Find("ShardB")->transform().position().x, -0.1f);
    EXPECT_LE(std::abs(shard->angularVelocity().magnitude()), shard->maxAngularVelocity + 1e-3f);
    h.RunFor(0.7f);
    EXPECT_TRUE(Gone("Vase"));  // 1 s after the break
    EXPECT_FALSE(Gone("ShardA"));
    h.RunUntil([] { return Gone("ShardA") && Gone("ShardB") && Gone("Destroy"); }, 8);
    EXPECT_GE(eng::Time::time() - broke, 5.0f);
    EXPECT_LE(eng::Time::time() - broke, 6.1f);
}

}  // namespace
}  // namespace cat::test
