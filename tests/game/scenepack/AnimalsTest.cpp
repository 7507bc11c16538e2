// Wild animals and the cameras that see them: what happens when an animal leaves the view and
// comes back in time, when it was never seen at all, and when its hit animation never plays.
#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/GameComponents.h"
#include "game/scenepack/AnimalWatch.h"
#include "game/scenepack/AnimalsAI.h"
#include "game/scenepack/VisibleControl.h"
#include "tests/support/GameHarness.h"

namespace cat::scenepack::test {
namespace {

using eng::Vector3;

// A camera at the origin looking along +z, and an animal 6 units in front of it.
struct Meadow {
    eng::test::GameHarness h;
    eng::GameObject* eye = nullptr;
    eng::GameObject* animal = nullptr;
    AnimalsAI* ai = nullptr;

    explicit Meadow(Vector3 at = {0, 0, 6}) {
        RegisterGameComponents();
        eye = h.Create("Eye");
        eye->AddComponent<eng::Camera>();
        animal = h.Create("Fawn");
        animal->transform().position(at);
        animal->AddComponent<eng::CharacterController>();
        ai = animal->AddComponent<AnimalsAI>();
        ai->MaxIdleTime = 1000;  // it stays where it is
        auto* body = h.Create("Body");
        body->transform().SetParent(&animal->transform(), false);
        body->AddComponent<eng::MeshFilter>()->primitive = eng::PrimitiveType::Sphere;
        body->AddComponent<eng::MeshRenderer>();
        body->AddComponent<VisibleControl>()->AISet = ai;
        h.Step(3);
    }
    void Look(float yaw) { eye->transform().localEulerAngles(Vector3{0, yaw, 0}); }
    bool On() const { return animal->activeSelf(); }
};

TEST(WildAnimal, SeenAgainBeforeItsTimeIsUpItStaysOnAndIdle) {
    Meadow m;
    ASSERT_EQ(m.ai->CurrentState, AIState::Idle);
    m.Look(180);
    m.h.RunFor(0.2f);
    EXPECT_EQ(m.ai->CurrentState, AIState::Invisible);
    m.h.RunFor(3);
    m.Look(0);
    m.h.RunFor(0.2f);
    EXPECT_EQ(m.ai->CurrentState, AIState::Idle) << "being seen cancels the countdown";
    m.h.RunFor(4);
    EXPECT_TRUE(m.On());
    EXPECT_EQ(m.ai->CurrentState, AIState::Idle);
}

TEST(WildAnimal, OutOfViewItIsSwitchedOffAndItsWatchWakesItWhenSeen) {
    Meadow m;
    m.Look(180);
    m.h.RunFor(5.3f);
    EXPECT_FALSE(m.On());
    auto* watch = eng::GameObject::Find("Fawn watch");
    ASSERT_NE(watch, nullptr);
    EXPECT_TRUE(watch->activeSelf());
    m.h.RunFor(3);
    EXPECT_FALSE(m.On()) << "nobody looks: it stays off";
    m.Look(0);
    m.h.Step(2);
    EXPECT_TRUE(m.On());
    EXPECT_FALSE(watch->activeSelf());
    EXPECT_EQ(m.ai->CurrentState, AIState::Idle);
    EXPECT_LT(m.ai->IdleTime, 0.1f);
    // And again: the watch is used once more, not made twice.
    m.Look(180);
    m.h.RunFor(5.3f);
    EXPECT_FALSE(m.On());
    m.Look(0);
    m.h.Step(2);
    EXPECT_TRUE(m.On());
}

TEST(WildAnimal, NeverSeenFromTheStartItIsSwitchedOffAfterItsTime) {
    Meadow m(Vector3{0, 0, -6});  // behind the camera from the first frame
    EXPECT_EQ(m.ai->CurrentState, AIState::Invisible);
    m.h.RunFor(5.3f);
    EXPECT_FALSE(m.On());
}

TEST(WildAnimal, AHitWhoseAnimationNeverPlaysEndsAfterMaxHitTime) {
    Meadow m;  // no animator: "Get_Hit" never comes
    m.ai->EnterHit();
    m.h.RunFor(m.ai->MaxHitTime - 0.2f);
    EXPECT_EQ(m.ai->CurrentState, AIState::Hit);
    m.h.RunFor(0.4f);
    EXPECT_EQ(m.ai->CurrentState, AIState::Idle);
}

}  // namespace
}  // namespace cat::scenepack::test
