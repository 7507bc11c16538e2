#include <gtest/gtest.h>

#include <string>

#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TreeAssetLoader.h"
#include "engine/input/InputService.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "game/GameComponents.h"
#include "game/character/PlayerAniController.h"
#include "game/tasks/CanSeeObject2.h"
#include "tests/engine/nav/NavFixture.h"

namespace cat::test {
namespace {

using eng::bt::BehaviourTree;
using eng::bt::TaskStatus;

BehaviourTree* TreeOn(eng::GameObject& go, const std::string& json) {
    auto* tree = go.AddComponent<BehaviourTree>();
    tree->startWhenEnabled = false;
    tree->restartWhenComplete = false;
    std::string error;
    tree->tree = eng::bt::TreeAssetLoader::FromJsonText(json, "test", error);
    EXPECT_TRUE(tree->tree) << error;
    tree->EnableBehavior();
    return tree;
}

// The cat of "MainScene", its ball beside it in plain view.
class CatInItsHome : public ::testing::Test {
protected:
    CatInItsHome() {
        RegisterGameComponents();
        h.LoadScene("MainScene");
        controller = eng::FindObjectOfType<PlayerAniController>();
        if (controller) controller->GetComponent<BehaviourTree>()->DisableBehavior();
        h.RunFor(2.5f);  // the entry is over
    }
    void SetUp() override {
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(controller->Ball);
    }
    eng::test::GameHarness h;
    PlayerAniController* controller = nullptr;
};

TEST_F(CatInItsHome, TheBallInViewIsSeenPastTheCatsOwnBodyButNotDuringATouchReaction) {
    auto* tree = TreeOn(controller->gameObject(), R"({"variables": [{"name": "Seen", "type": "Object"}],
        "root": {"type": "CanSeeObject2", "fieldOfViewAngle": 150, "viewDistance": 6, "offset": [0, 0.5, 0],
                 "disableAgentColliderLayer": true, "returnedObject": {"variable": "Seen"}}})");
    tree->Tick();
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
    auto seen = tree->GetVariableValue<eng::Ref<eng::GameObject>>("Seen");
    ASSERT_TRUE(seen && *seen);
    EXPECT_EQ(seen->get(), controller->Ball.get());
    controller->ClickPartsAni(2);  // a belly touch
    ASSERT_TRUE(h.RunUntil([&] { return controller->CurrentStateHasTag("PartsAni"); }, 1));
    tree->EnableBehavior();
    tree->Tick();
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Failure) << "the cat is busy with the touch";
}

TEST_F(CatInItsHome, OfTwoTargetsInViewTheOneNearerTheMiddleOfTheViewWins) {
    eng::GameObject* aside = h.Create("Aside");
    eng::GameObject* ahead = h.Create("Ahead");
    const eng::Vector3 at = controller->transform().position();
    const eng::Vector3 forward = controller->transform().forward();
    const eng::Vector3 right = controller->transform().right();
    aside->transform().position(at + forward * 1.5f + right * 1.0f + eng::Vector3{0, 0.3f, 0});
    ahead->transform().position(at + forward * 2.5f + eng::Vector3{0, 0.3f, 0});
    auto* tree = TreeOn(controller->gameObject(), R"({"variables": [{"name": "Seen", "type": "Object"},
        {"name": "Both", "type": "ObjectList", "value": ["Aside", "Ahead"]}],
        "root": {"type": "CanSeeObject2", "fieldOfViewAngle": 150, "targetObjects": {"variable": "Both"},
                 "offset": [0, 0.3, 0], "disableAgentColliderLayer": true, "returnedObject": {"variable": "Seen"}}})");
    tree->Tick();
    auto seen = tree->GetVariableValue<eng::Ref<eng::GameObject>>("Seen");
    ASSERT_TRUE(seen && *seen);
    EXPECT_EQ(seen->get(), ahead);
}

TEST_F(CatInItsHome, ATouchOfTheBodyCountsOnlyWithoutASpecialAction) {
    auto* tree = TreeOn(controller->gameObject(), R"({"variables": [{"name": "PropID", "type": "Int", "value": 1}],
        "root": {"type": "IsTouchBody", "PropID": {"variable": "PropID"}}})");
    auto* belly = eng::GameObject::Find("Cat/Model/Torso/Belly");
    ASSERT_NE(belly, nullptr);
    const eng::Vector3 p = eng::Camera::main()->WorldToScreenPoint(belly->transform().position());
    const eng::Vector2 at{p.x, p.y};
    auto& input = h.app().Service<eng::InputService>();
    for (int propId : {1, 0}) {
        tree->SetVariableValue<int32_t>("PropID", propId);
        input.TouchDown(0, at);
        h.Step();  // the frame of the press
        tree->EnableBehavior();
        tree->Tick();
        EXPECT_EQ(tree->ExecutionStatus(), propId == 0 ? TaskStatus::Success : TaskStatus::Failure) << "PropID " << propId;
        input.TouchUp(0, at);
        h.Step(30);
    }
}

// A walk with the jump task where no jump link is on the way ends on arrival.
class JumpTask : public eng::test::NavFixture {
protected:
    JumpTask() {
        RegisterGameComponents();
        Floor("Floor", {0, -0.1f, 0}, {10, 0.2f, 10});
        Surface();
    }
};

TEST_F(JumpTask, ATargetReachedWithoutAJumpLinkEndsOnArrival) {
    eng::NavMeshAgent* agent = Agent("Cat", {-3, 0, 0});
    auto* tree = TreeOn(agent->gameObject(), R"({"root": {"type": "Jump", "targetPosition": [2, 0, 0], "speed": 3,
        "arriveDistance": 0.3}})");
    ASSERT_TRUE(h.RunUntil([&] { return tree->ExecutionStatus() == TaskStatus::Success; }, 6));
    EXPECT_NEAR(Flat(agent->transform().position(), {2, 0, 0}), 0, 0.4f);
}

}  // namespace
}  // namespace cat::test
