// The toys in their scenes: the laser on the indoor room's floor, the courtyard's rats and
// mice, the scratching post with and without the older walk menu, the ball's hard hits.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/InputService.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Transform.h"
#include "game/GameComponents.h"
#include "game/menus/UIWalkSceneOld.h"
#include "game/startup/PlayerPrefsKey.h"
#include "game/toys/LaserDetection.h"
#include "game/toys/MouseDetection.h"
#include "game/toys/MoveBall.h"
#include "game/toys/RatAI.h"
#include "game/toys/RatManager.h"
#include "game/toys/ScratchingDetection.h"
#include "tests/support/GameHarness.h"

namespace cat::test {
namespace {

template <class T>
T* On(const std::string& path) {
    eng::GameObject* o = eng::GameObject::Find(path);
    return o ? o->GetComponent<T>() : nullptr;
}

class IndoorLaserTest : public ::testing::Test {
protected:
    IndoorLaserTest() {
        RegisterGameComponents();
        h.LoadScene("InDoorScene");
        h.RunFor(0.6f);
        UIWalkSceneOld::Instance->StartLaserLine();
        h.Step();
        laser = On<LaserDetection>("LaserLine");
        agent = On<eng::NavMeshAgent>("Cat");
    }
    // Holds the finger where the camera sees that world point, for some frames.
    void Point(const eng::Vector3& world, int frames) {
        eng::Vector3 at = eng::Camera::main()->WorldToScreenPoint(world);
        auto& input = h.app().Service<eng::InputService>();
        input.TouchDown(0, {at.x, at.y});
        h.Step(frames);
        input.TouchUp(0, {at.x, at.y});
        h.Step();
    }
    eng::test::GameHarness h;
    LaserDetection* laser = nullptr;
    eng::NavMeshAgent* agent = nullptr;
};

TEST_F(IndoorLaserTest, TheButtonHandsTheCatToItsAgentAndPutsTheDotAtItsFeet) {
    ASSERT_NE(laser, nullptr);
    EXPECT_TRUE(laser->gameObject().activeSelf());
    EXPECT_TRUE(agent->enabled());
    EXPECT_EQ(PlayerPrefsKey::CurrentState, PlayerState::Agent);
    EXPECT_TRUE(laser->IsFirst);
    const eng::Vector3 cat = agent->transform().position();
    EXPECT_NEAR(laser->LineSet->GetPosition(1).x, cat.x, 1e-4);
    EXPECT_FLOAT_EQ(laser->LineSet->GetPosition(1).y, 0);
    EXPECT_NEAR(laser->LaserPot->transform().position().y, laser->PointOffset, 1e-5);
}

TEST_F(IndoorLaserTest, HoldingOnAfterTheArrivalKeepsTheReachUntilAFifthOfASecondAfterLetGo) {
    const eng::Vector3 spot{-0.4f, 0, 0.6f};  // on the floor before the cat, clear of the menus
    Point(spot, 2);
    ASSERT_TRUE(h.RunUntil([&] { return laser->IsReach; }, 4));
    EXPECT_EQ(laser->ReachCount, 1);
    EXPECT_FALSE(laser->IsFirst);
    // Pointing at the same spot again: each frame restarts the reset, so no new pounce yet.
    eng::Vector3 at = eng::Camera::main()->WorldToScreenPoint(spot);
    auto& input = h.app().Service<eng::InputService>();
    input.TouchDown(0, {at.x, at.y});
    h.RunFor(1);
    EXPECT_TRUE(laser->IsReach);
    EXPECT_EQ(laser->ReachCount, 1);
    input.TouchUp(0, {at.x, at.y});
    h.RunFor(0.15f);
    EXPECT_TRUE(laser->IsReach);
    // The reset falls due, the cat is already there: that is the next arrival, and only one.
    h.RunFor(0.1f);
    h.RunFor(2);
    EXPECT_TRUE(laser->IsReach);
    EXPECT_EQ(laser->ReachCount, 2);
}

TEST_F(IndoorLaserTest, TheDotSitsLowerOnTheCouchAndNothingHappensOverTheMenus) {
    eng::GameObject* cushion = eng::GameObject::Find("Room/Sofa/CouchCushion");
    ASSERT_NE(cushion, nullptr);
    const eng::Vector3 top = cushion->GetComponent<eng::Collider>()->bounds().center + eng::Vector3(0, 0.025f, 0);
    Point(top, 1);
    EXPECT_NEAR(laser->LaserPot->transform().position().y - laser->SetVec.y, laser->PointOffset2, 1e-4);
    // Just after the more-apps page closed, the pointer counts as over the menus.
    const eng::Vector3 before = laser->SetVec;
    PlayerPrefsKey::MoreCloseTime = eng::Time::time();
    Point({-2.5f, 0, -1.5f}, 3);
    EXPECT_EQ(laser->SetVec, before);
}

TEST_F(IndoorLaserTest, StoppingTheLaserGivesTheStickBackAndDropsThePendingSteps) {
    Point({-2.5f, 0, -1.5f}, 2);
    UIWalkSceneOld::Instance->EndLaserLine();
    h.Step();
    EXPECT_FALSE(laser->gameObject().activeSelf());
    EXPECT_FALSE(agent->enabled());
    EXPECT_EQ(PlayerPrefsKey::CurrentState, PlayerState::Control);
    EXPECT_FALSE(laser->AudioCat->isPlaying());
    const eng::Vector3 stopped = agent->transform().position();
    h.RunFor(1);
    EXPECT_LT(eng::Vector3::Distance(agent->transform().position(), stopped), 0.2f);  // no longer running to the dot
}

class CourtyardTest : public ::testing::Test {
protected:
    CourtyardTest() {
        RegisterGameComponents();
        h.LoadScene("OutScene");
        h.Step();
        manager = RatManager::Instance.get();
        cat = eng::GameObject::Find("Cat")->GetComponent<eng::Collider>();
    }
    int LiveRats() const {
        int n = 0;
        for (auto* rat : eng::FindObjectsOfType<RatAI>())
            if (!rat->IsDead && !rat->IsDestroyRequested() && !rat->gameObject().IsDestroyRequested()) ++n;
        return n;
    }
    // Something tagged "Animal" touches the rat: its trigger hears of it, as from the physics.
    void Touch(eng::Behaviour& toy) {
        toy.OnTriggerEnter(*cat);
    }
    eng::test::GameHarness h;
    RatManager* manager = nullptr;
    eng::Collider* cat = nullptr;
};

TEST_F(CourtyardTest, ANewRatIdlesForItsIdleTimeBeforeItsFirstWalk) {
    RatAI* rat = On<RatAI>("Rats/Rat3");
    ASSERT_NE(rat, nullptr);
    EXPECT_EQ(rat->CurrentState, AIState::Idle);
    h.RunFor(rat->IdleTime - 0.2f);
    EXPECT_EQ(rat->CurrentState, AIState::Idle);
    h.RunFor(0.4f);
    EXPECT_EQ(rat->CurrentState, AIState::Move);
    EXPECT_TRUE(rat->Agent->hasPath() || rat->Agent->pathPending());
    EXPECT_GE(rat->Agent->speed, 0.5f);
    EXPECT_LE(rat->Agent->speed, 1.0f);
}

TEST_F(CourtyardTest, ARatTouchedTwiceDiesOnceAndIsReplacedOnlyBelowTheMinimum) {
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->CurrentRatNumber, 6);
    RatAI* first = On<RatAI>("Rats/Rat2");
    Touch(*first);
    Touch(*first);
    EXPECT_TRUE(first->IsDead);
    EXPECT_EQ(first->CurrentState, AIState::Dead);
    EXPECT_EQ(manager->CurrentRatNumber, 5);  // at the minimum: nobody new
    EXPECT_EQ(LiveRats(), 5);
    h.RunFor(0.4f);
    EXPECT_EQ(eng::GameObject::Find("Rats/Rat2"), nullptr);
    Touch(*On<RatAI>("Rats/Rat4"));
    EXPECT_EQ(manager->CurrentRatNumber, 5);  // below it: one new rat, counted back
    h.Step();
    EXPECT_EQ(LiveRats(), 5);
    RatAI* fresh = On<RatAI>("Rats/Rat");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->gameObject().activeInHierarchy());
    EXPECT_FALSE(fresh->IsDead);
}

TEST_F(CourtyardTest, MovePointsFallInsideTheMoveAreas) {
    for (int i = 0; i < 200; ++i) {
        const eng::Vector3 p = manager->GetMovePoint();
        bool inside = false;
        for (auto& area : manager->MoveAreas) {
            const eng::Vector3 c = area->position(), s = area->localScale();
            inside = inside || (std::abs(p.x - c.x) <= s.x / 2 + 1e-4f && std::abs(p.z - c.z) <= s.z / 2 + 1e-4f &&
                                std::abs(p.y - c.y) < 1e-5f);
        }
        ASSERT_TRUE(inside) << p.x << ", " << p.z;
    }
}

TEST_F(CourtyardTest, ACaughtMouseStopsVanishesAndIsGoneTwoSecondsLater) {
    MouseDetection* mouse = On<MouseDetection>("Mice/ToyMouseCrate");
    ASSERT_NE(mouse, nullptr);
    h.RunFor(0.5f);
    Touch(*mouse);
    const eng::Vector3 caughtAt = mouse->transform().position();
    h.RunFor(1.5f);
    ASSERT_NE(eng::GameObject::Find("Mice/ToyMouseCrate"), nullptr);
    EXPECT_EQ(mouse->transform().position(), caughtAt);
    EXPECT_FALSE(mouse->Col->enabled());
    for (auto& renderer : mouse->Ren) EXPECT_FALSE(renderer->enabled());
    h.RunFor(0.6f);
    EXPECT_EQ(eng::GameObject::Find("Mice/ToyMouseCrate"), nullptr);
}

TEST_F(CourtyardTest, OnlyTheCatCatchesAMouse) {
    MouseDetection* mouse = On<MouseDetection>("Mice/ToyMouseFlowers");
    eng::GameObject& other = *h.Create("Leaf");
    static_cast<eng::Behaviour*>(mouse)->OnTriggerEnter(*other.AddComponent<eng::BoxCollider>());
    h.RunFor(2.5f);
    EXPECT_NE(eng::GameObject::Find("Mice/ToyMouseFlowers"), nullptr);
    EXPECT_TRUE(mouse->Col->enabled());
}

TEST(ScratchingPostTest, ShowsTheButtonUnderStickControlHidesItWhateverTheStateAndNeedsNoMenu) {
    RegisterGameComponents();
    eng::test::GameHarness h;
    h.LoadScene("InDoorScene");
    h.Step();
    eng::Behaviour* post = On<ScratchingDetection>("ScratchingPost/ScratchZone");
    ASSERT_NE(post, nullptr);
    eng::Collider& cat = *eng::GameObject::Find("Cat")->GetComponent<eng::Collider>();
    eng::GameObject* button = UIWalkSceneOld::Instance->ButtonScratch.get();
    PlayerPrefsKey::CurrentState = PlayerState::Agent;
    post->OnTriggerEnter(cat);
    EXPECT_FALSE(button->activeSelf());
    PlayerPrefsKey::CurrentState = PlayerState::Control;
    post->OnTriggerEnter(cat);
    EXPECT_TRUE(button->activeSelf());
    PlayerPrefsKey::CurrentState = PlayerState::Agent;
    post->OnTriggerExit(cat);
    EXPECT_FALSE(button->activeSelf());
    // The plain walk layout has no older menu: the post stays quiet.
    UIWalkSceneOld::Instance = nullptr;
    PlayerPrefsKey::CurrentState = PlayerState::Control;
    post->OnTriggerEnter(cat);
    post->OnTriggerExit(cat);
    EXPECT_FALSE(button->activeSelf());
}

}  // namespace
}  // namespace cat::test
