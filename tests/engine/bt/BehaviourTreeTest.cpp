#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/bt/TestTasks.h"
#include "tests/support/GameHarness.h"

namespace eng::bt::test {
namespace {

// Counts into `blinks` 0.2 s after it starts, through a timed sequence.
class Blink : public Action {
    PAW_TASK(Blink)
    SharedInt blinks;
    void VisitFields(FieldVisitor& f) override { f("blinks", blinks); }
    void OnStart() override { StartCoroutine(Later()); }
    TaskStatus OnUpdate() override { return TaskStatus::Running; }
    Co Later() {
        co_await Wait::Seconds(0.2f);
        blinks = blinks.Value() + 1;
    }
};

class BehaviourTreeTest : public ::testing::Test {
protected:
    BehaviourTreeTest() { Trace().clear(); }
    static int Count(const std::string& entry) {
        return static_cast<int>(std::count(Trace().begin(), Trace().end(), entry));
    }
    static std::vector<std::string> Without(const std::string& suffix) {
        std::vector<std::string> out;
        for (auto& t : Trace())
            if (t.find(suffix) == std::string::npos) out.push_back(t);
        return out;
    }
    eng::test::GameHarness h;
};

TEST_F(BehaviourTreeTest, HooksRunInTheirOrderAndTheTreeRestartsWhenItCompletes) {
    auto* tree = TreeObject(R"({"root": {"type": "Sequence", "children": [
        {"type": "Scripted", "name": "A", "script": "RS"}, {"type": "Scripted", "name": "B"}]}})");
    h.Step(2);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"A.reset", "B.reset", "A.awake", "B.awake",                 //
                                                 "A.start", "A.update",                                       // tick 1
                                                 "A.update", "A.end", "B.start", "B.update", "B.end",         // tick 2
                                                 "A.complete", "B.complete"}));
    EXPECT_EQ(tree->runsCompleted(), 1);
    Trace().clear();
    h.Step();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"A.start", "A.update"})) << "begun again, not awoken again";
}

TEST_F(BehaviourTreeTest, TheTreeStartsWhenEnabledOrWhenSwitchedOnAndPausesAtTimeScaleZero) {
    auto* later = TreeObject(R"({"root": {"type": "Scripted", "name": "L", "script": "R"}})", "Later");
    later->startWhenEnabled = false;
    later->DisableBehavior();
    h.Step(3);
    EXPECT_EQ(Count("L.update"), 0);
    EXPECT_EQ(later->ExecutionStatus(), TaskStatus::Inactive);
    later->EnableBehavior();
    h.Step();
    EXPECT_EQ(Count("L.awake"), 1);
    EXPECT_EQ(Count("L.update"), 1);
    EXPECT_EQ(later->RunningTaskPaths(), (std::vector<std::string>{"L"}));

    Time::timeScale(0);
    h.Step(5);
    EXPECT_EQ(Count("L.update"), 1) << "time scale 0 pauses the tree";
    Time::timeScale(1);
    h.Step();
    EXPECT_EQ(Count("L.update"), 2);

    later->enabled(false);
    EXPECT_EQ(Count("L.end"), 1) << "disabling ends the running task";
    EXPECT_TRUE(later->ActiveTasks().empty());
    later->enabled(true);  // startWhenEnabled is off: it stays off
    h.Step();
    EXPECT_EQ(Count("L.update"), 2);
}

TEST_F(BehaviourTreeTest, PauseWhenDisabledKeepsTheRunningTasksWaiting) {
    auto* tree = TreeObject(R"({"root": {"type": "Scripted", "name": "P", "script": "RRRS"}})");
    tree->pauseWhenDisabled = true;
    h.Step(2);
    tree->enabled(false);
    h.Step(3);
    tree->enabled(true);
    h.Step();
    EXPECT_EQ(Count("P.start"), 1);
    EXPECT_EQ(Count("P.end"), 0);
    EXPECT_EQ(Count("P.update"), 3) << "it went on where it stopped";
}

TEST_F(BehaviourTreeTest, ASelfAbortStopsTheRunningBranchWhenItsConditionChanges) {
    auto* tree = TreeObject(R"({
      "variables": [{"name": "Go", "type": "Bool", "value": true}],
      "root": {"type": "Sequence", "abortType": "Self", "children": [
        {"type": "IsFlag", "name": "Go?", "flag": {"variable": "Go"}},
        {"type": "Scripted", "name": "Walk", "script": "R"}]}})");
    tree->restartWhenComplete = false;
    h.Step(3);
    EXPECT_EQ(tree->RunningTaskPaths(), (std::vector<std::string>{"Sequence/Walk"}));
    EXPECT_EQ(Count("Go?.check"), 3) << "asked once to begin, then again before each tick of Walk";
    tree->SetVariableValue("Go", false);
    h.Step();
    EXPECT_EQ(Count("Walk.end"), 1);
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Failure);
    EXPECT_EQ(Count("Walk.update"), 3) << "Walk was stopped before its update";
}

TEST_F(BehaviourTreeTest, ALowerPriorityAbortTakesOverFromALaterBranchAndConsumesTheRequest) {
    auto* tree = TreeObject(R"({
      "variables": [{"name": "IsAction", "type": "Bool"}],
      "root": {"type": "Selector", "children": [
        {"type": "Sequence", "name": "Act", "abortType": "LowerPriority", "children": [
          {"type": "IsFlag", "name": "Asked", "flag": {"variable": "IsAction"}, "consume": true},
          {"type": "Scripted", "name": "Action", "script": "RS"}]},
        {"type": "Scripted", "name": "Wander", "script": "R"}]}})");
    h.Step(2);
    EXPECT_EQ(tree->RunningTaskPaths(), (std::vector<std::string>{"Selector/Wander"}));
    tree->SetVariableValue("IsAction", true);
    h.Step();
    EXPECT_EQ(Count("Wander.end"), 1) << "the lower branch was stopped";
    EXPECT_EQ(tree->RunningTaskPaths(), (std::vector<std::string>{"Selector/Act/Action"})) << "in the same tick";
    EXPECT_EQ(tree->GetVariableValue<bool>("IsAction"), false) << "the request was taken once";
    h.Step(3);  // Action succeeds, the tree completes and begins again with Wander
    EXPECT_EQ(Count("Action.start"), 1);
    EXPECT_EQ(tree->RunningTaskPaths(), (std::vector<std::string>{"Selector/Wander"}));
}

TEST_F(BehaviourTreeTest, ConditionsAreAskedThroughAnInverter) {
    auto* tree = TreeObject(R"({
      "variables": [{"name": "Busy", "type": "Bool"}],
      "root": {"type": "Sequence", "abortType": "Self", "children": [
        {"type": "Inverter", "children": [{"type": "IsFlag", "name": "Busy?", "flag": {"variable": "Busy"}}]},
        {"type": "Scripted", "name": "Idle", "script": "R"}]}})");
    tree->restartWhenComplete = false;
    h.Step(2);
    tree->SetVariableValue("Busy", true);
    h.Step();
    EXPECT_EQ(Count("Idle.end"), 1);
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Failure);
}

TEST_F(BehaviourTreeTest, VariablesExistAtCreationAndInputsReadAndWriteThem) {
    auto* go = GameObject::Create("Cat");
    go->SetActive(false);
    auto* tree = go->AddComponent<BehaviourTree>();
    tree->tree = TreeFromText(R"({
      "variables": [{"name": "PropID", "type": "Int", "value": 2}, {"name": "Hunger", "type": "Float", "value": 50.5},
                    {"name": "Spot", "type": "Vector3", "value": [1, 2, 3]}, {"name": "Ball", "type": "Object"}],
      "root": {"type": "Scripted", "updates": {"variable": "PropID"}}})");
    // Before the object is even active: the variables are there, typed.
    ASSERT_NE(tree->GetVariable<SharedInt>("PropID"), nullptr);
    EXPECT_EQ(tree->GetVariableValue<int32_t>("PropID"), 2);
    EXPECT_EQ(tree->GetVariableValue<float>("Hunger"), 50.5f);
    EXPECT_EQ(tree->GetVariableValue<Vector3>("Spot"), (Vector3{1, 2, 3}));
    EXPECT_EQ(tree->GetVariable("Missing"), nullptr);
    EXPECT_EQ(tree->GetVariable<SharedFloat>("PropID"), nullptr) << "mistyped: none";
    EXPECT_FALSE(tree->SetVariableValue("PropID", 1.5f));
    EXPECT_FALSE(tree->GetVariableValue<bool>("Hunger").has_value());
    auto* ball = GameObject::Create("Ball");
    EXPECT_TRUE(tree->SetVariableValue("Ball", Ref<GameObject>(ball)));

    go->SetActive(true);
    h.Step(3);
    EXPECT_EQ(tree->GetVariableValue<int32_t>("PropID"), 5) << "the bound input wrote its count back";
    Object::Destroy(ball);
    h.Step();
    EXPECT_FALSE(tree->GetVariableValue<Ref<GameObject>>("Ball").value()) << "a destroyed object reads as none";
}

TEST_F(BehaviourTreeTest, ResetValuesOnRestartPutsTheAssetValuesBack) {
    auto* tree = TreeObject(R"({"variables": [{"name": "N", "type": "Int", "value": 10}],
                               "root": {"type": "Scripted", "updates": {"variable": "N"}}})");
    h.Step(3);
    EXPECT_EQ(tree->GetVariableValue<int32_t>("N"), 13) << "kept across restarts by default";
    tree->resetValuesOnRestart = true;
    h.Step(2);
    EXPECT_EQ(tree->GetVariableValue<int32_t>("N"), 11);
}

TEST_F(BehaviourTreeTest, ATaskRunsTimedSequencesOnItsTreesObject) {
    TaskRegistry::Register<Blink>();
    auto* tree = TreeObject(R"({"variables": [{"name": "Blinks", "type": "Int"}],
                               "root": {"type": "Blink", "blinks": {"variable": "Blinks"}}})");
    h.RunFor(0.1f);
    EXPECT_EQ(tree->GetVariableValue<int32_t>("Blinks"), 0);
    h.RunFor(0.2f);
    EXPECT_EQ(tree->GetVariableValue<int32_t>("Blinks"), 1);
}

}  // namespace
}  // namespace eng::bt::test
