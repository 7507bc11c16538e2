#include <gtest/gtest.h>

#include <string>

#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TreeAssetLoader.h"
#include "engine/scene/GameObject.h"
#include "game/GameComponents.h"
#include "game/tasks/CatEating.h"
#include "game/character/PlayerAniController.h"
#include "game/tasks/FloatOperatorByTime.h"
#include "game/tasks/StateController.h"
#include "engine/camera/MixingCamera.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/GameHarness.h"

namespace cat::test {
namespace {

using eng::bt::BehaviourTree;
using eng::bt::TaskStatus;

// One task of the cat's tree on an object of its own, ticked by hand.
class CatTasksTest : public ::testing::Test {
protected:
    CatTasksTest() { RegisterGameComponents(); }
    BehaviourTree* Tree(const std::string& json) {
        eng::GameObject* go = h.Create("Cat");
        auto* tree = go->AddComponent<BehaviourTree>();
        tree->startWhenEnabled = false;
        tree->restartWhenComplete = false;
        std::string error;
        tree->tree = eng::bt::TreeAssetLoader::FromJsonText(json, "test", error);
        EXPECT_TRUE(tree->tree) << error;
        tree->EnableBehavior();
        return tree;
    }
    eng::test::GameHarness h;
};

TEST_F(CatTasksTest, EatingFromNothingToAQuarterTakesThreeUpdates) {
    auto* tree = Tree(R"({"variables": [{"name": "Hunger", "type": "Float", "value": 0}],
        "root": {"type": "CatEating", "Strength": {"variable": "Hunger"}, "targetValue": 0.25}})");
    tree->Tick();
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Running);
    tree->Tick();
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Running);
    tree->Tick();
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
    EXPECT_NEAR(*tree->GetVariableValue<float>("Hunger"), 0.3f, 1e-5f);
}

TEST_F(CatTasksTest, ANeedDriftsByItsRateAtMostOnceASecondAndStaysInItsRange) {
    struct Case {
        const char* name;
        float minValue;
        float expected;
    };
    for (const Case& c : {Case{"free", 0, 47}, Case{"held at its minimum", 48, 48}}) {
        tasks::FloatOperatorByTime drift;
        drift.operation = tasks::FloatOperation::Subtract;
        drift.float1 = 50;
        drift.float2 = 2;
        drift.minValue = c.minValue;
        drift.maxValue = 100;
        drift.OnAwake();
        h.RunFor(0.5f);
        EXPECT_EQ(drift.OnUpdate(), TaskStatus::Success);
        EXPECT_FLOAT_EQ(drift.storeResult.Value(), 0) << c.name << ": nothing within the first second";
        h.RunFor(1.0f);
        EXPECT_EQ(drift.OnUpdate(), TaskStatus::Success);
        EXPECT_NEAR(drift.storeResult.Value(), c.expected, 0.02f) << c.name << ": 1.5 s at 2 a second";
        drift.storeResult = 0;
        h.RunFor(0.5f);
        drift.OnUpdate();
        EXPECT_FLOAT_EQ(drift.storeResult.Value(), 0) << c.name << ": changed only once within a second";
    }
}

TEST_F(CatTasksTest, AnActionRequestIsTakenExactlyOnce) {
    auto* tree = Tree(R"({"variables": [{"name": "IsAction", "type": "Bool", "value": true}],
        "root": {"type": "IsAction", "IsActionValue": {"variable": "IsAction"}}})");
    tree->Tick();
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
    EXPECT_FALSE(*tree->GetVariableValue<bool>("IsAction"));
    tree->EnableBehavior();
    tree->Tick();
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Failure);
}

TEST_F(CatTasksTest, TheDriftSumsTheTimeSinceItsLastChange) {
    EXPECT_FLOAT_EQ(tasks::FloatOperatorByTime::Apply(tasks::FloatOperation::Subtract, 50, 2, 1.5f), 47);
    EXPECT_FLOAT_EQ(tasks::FloatOperatorByTime::Apply(tasks::FloatOperation::Add, 50, 2, 1.5f), 53);
    EXPECT_FLOAT_EQ(tasks::FloatOperatorByTime::Apply(tasks::FloatOperation::Multiply, 3, 2, 1.5f), 9);
    EXPECT_FLOAT_EQ(tasks::FloatOperatorByTime::Apply(tasks::FloatOperation::Divide, 3, 2, 2), 3);
    EXPECT_FLOAT_EQ(tasks::FloatOperatorByTime::Apply(tasks::FloatOperation::Modulo, 3, 2, 2), 0);
}

TEST_F(CatTasksTest, AMixWithoutDurationSetsItsEndWeightsAtOnce) {
    eng::GameObject* rig = h.Create("Rig");
    auto* mixer = rig->AddComponent<eng::MixingCamera>();
    mixer->weights = {1, 0};
    auto* controller = h.Create("Controller")->AddComponent<StateController>();
    controller->MixCamera = mixer;
    auto* tree = Tree(R"({"root": {"type": "MixingCamera", "mixIndex": 0, "mixIndex2": 1, "mixDuration": 0}})");
    tree->Tick();
    EXPECT_FLOAT_EQ(mixer->GetWeight(0), 0) << "the first frame sets the end weights";
    EXPECT_FLOAT_EQ(mixer->GetWeight(1), 20);
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
}

TEST_F(CatTasksTest, TheBallIsKickedOnlyWithinReachAndAtMostOncePerHitTime) {
    eng::GameObject* ball = h.Create("Ball");
    auto* body = ball->AddComponent<eng::Rigidbody>();
    body->useGravity = false;
    auto* tree = Tree(R"({"root": {"type": "AddForce2", "HitTime": 1}})");
    auto* controller = tree->gameObject().AddComponent<PlayerAniController>();
    controller->Ball = ball;
    struct Case {
        float distance;
        bool kicks;
    };
    for (const Case& c : {Case{1.9f, false}, Case{1.5f, true}}) {
        ball->transform().position({0, 0, c.distance});
        tree->EnableBehavior();
        tree->Tick();
        EXPECT_EQ(tree->ExecutionStatus(), c.kicks ? TaskStatus::Success : TaskStatus::Failure) << c.distance << " units";
    }
    tree->EnableBehavior();
    tree->Tick();
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Failure) << "a second kick within HitTime";
    h.RunFor(1.05f);
    body->isKinematic = true;  // the kicked ball back within reach
    ball->transform().position({0, 0, 1.5f});
    tree->EnableBehavior();
    tree->Tick();
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success) << "again once HitTime has passed";
}

}  // namespace
}  // namespace cat::test
