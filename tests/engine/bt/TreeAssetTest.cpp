#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/bt/ParentTask.h"
#include "engine/bt/TreeAssetLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneSerializer.h"
#include "tests/engine/bt/TestTasks.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempAssets.h"

namespace eng::bt::test {
namespace {

class TreeAssetTest : public ::testing::Test {
protected:
    TreeAssetTest() { RegisterTestTasks(); }
    eng::test::GameHarness h;
};

TEST_F(TreeAssetTest, FaultsNameTheNodeAndTheField) {
    const std::string vars = R"("variables": [{"name": "PropID", "type": "Int"}, {"name": "Go", "type": "Bool"}])";
    struct Case {
        std::string json;
        std::string message;
    };
    const Case cases[] = {
        {R"({"root": {"type": "Sequence", "children": [{"type": "Wandr"}]}})", "node 'Sequence/Wandr': unknown task type 'Wandr'"},
        {R"({"root": {"type": "Sequence", "name": "Cat", "children": [{"type": "IsFlag", "name": "Go?", "flag": {"variable": "Gone"}}]}, )" + vars + "}",
         "node 'Cat/Go?', field 'flag': no tree variable 'Gone'"},
        {R"({"root": {"type": "IsFlag", "flag": {"variable": "PropID"}}, )" + vars + "}",
         "node 'IsFlag', field 'flag': the tree variable 'PropID' is Int, the input takes Bool"},
        {R"({"root": {"type": "Scripted", "script": 3}})", "node 'Scripted', field 'script': expected a text"},
        {R"({"root": {"type": "Scripted", "updates": "many"}})", "node 'Scripted', field 'updates': expected a whole number"},
        {R"({"root": {"type": "Scripted", "speed": 2}})", "node 'Scripted', field 'speed': not a field of Scripted"},
        {R"({"root": {"type": "Inverter", "children": []}})", "node 'Inverter': a Inverter takes exactly one child, not 0"},
        {R"({"root": {"type": "Selector"}})", "node 'Selector': a Selector needs at least one child, not 0"},
        {R"({"root": {"type": "Scripted", "children": [{"type": "Scripted"}]}})", "node 'Scripted': a Scripted takes no children"},
        {R"({"root": {"type": "Sequence", "abortType": "Sometimes", "children": [{"type": "Scripted"}]}})",
         "node 'Sequence', field 'abortType': expected None, Self, LowerPriority or Both"},
        {R"({"root": {"type": "Parallel", "abortType": "Self", "children": [{"type": "Scripted"}]}})",
         "node 'Parallel', field 'abortType': a parallel runs every child at once"},
        {R"({"root": {"type": "Scripted", "abortType": "Self"}})", "node 'Scripted', field 'abortType': only composites abort"},
        {R"({"variables": [{"name": "X", "type": "Colour"}], "root": {"type": "Scripted"}})", "variable 'X': unknown type 'Colour'"},
        {R"({"variables": [{"name": "X", "type": "Int", "value": "two"}], "root": {"type": "Scripted"}})",
         "variable 'X', field 'value': expected a whole number"},
        {R"({"variables": []})", "no 'root' node"},
        {R"({"root": {"type": "Sequence", "children": [)", "test tree:1:"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(TreeAssetLoader::FromJsonText(c.json, "test tree", error)) << c.json;
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
    }
}

TEST(TreeAssetFile, EveryFaultOfAnAssetIsListedAndTheFileIsNamed) {
    eng::test::TempAssets assets;
    assets.Write("trees/Broken.json",
                 R"({"root": {"type": "Sequence", "children": [{"type": "Nope"}, {"type": "Scripted", "script": false}]}})");
    eng::test::HarnessOptions options;
    options.assetRoot = assets.root();
    eng::test::GameHarness h(options);
    RegisterTestTasks();
    EXPECT_FALSE(Assets::Load<TreeAsset>("trees/Broken.json"));
    EXPECT_TRUE(Log::ContainsFragment("asset trees/Broken.json: node 'Sequence/Nope': unknown task type 'Nope'; "
                                      "node 'Sequence/Scripted', field 'script': expected a text"));
}

TEST_F(TreeAssetTest, ConstantsAndBindingsAreReadAndObjectPathsResolveInTheScene) {
    GameObject::Create("Ball");
    auto* tree = TreeObject(R"({
      "variables": [{"name": "Target", "type": "Object", "value": "Ball"}, {"name": "Go", "type": "Bool", "value": true}],
      "root": {"type": "Sequence", "children": [
        {"type": "IsFlag", "name": "Const", "flag": {"value": true}},
        {"type": "IsFlag", "name": "Bare", "flag": true},
        {"type": "IsFlag", "name": "Bound", "flag": {"variable": "Go"}}]}})");
    ASSERT_TRUE(tree->GetVariableValue<Ref<GameObject>>("Target").value());
    EXPECT_EQ(tree->GetVariableValue<Ref<GameObject>>("Target").value()->name(), "Ball");
    tree->Tick();
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
    auto* bound = dynamic_cast<IsFlag*>(dynamic_cast<ParentTask*>(tree->root())->child(2));
    EXPECT_TRUE(bound->flag.IsBound());
    bound->flag = false;
    EXPECT_EQ(tree->GetVariableValue<bool>("Go"), false) << "writing the input wrote the variable";
}

TEST_F(TreeAssetTest, TheInspectorShowsTheRunningPathAndEveryVariable) {
    auto* tree = TreeObject(R"({
      "variables": [{"name": "PropID", "type": "Int", "value": 3}, {"name": "Hunger", "type": "Float", "value": 0.25},
                    {"name": "Ball", "type": "Object"}],
      "root": {"type": "Sequence", "name": "Cat", "children": [{"type": "Scripted", "name": "Wander", "script": "R"}]}})");
    h.Step();
    auto dump = nlohmann::json::parse(SceneSerializer::Dump(tree->gameObject()));
    const auto& shown = dump["components"][0];
    EXPECT_EQ(shown["runningTasks"], nlohmann::json::array({"Cat/Wander"}));
    EXPECT_EQ(shown["executionStatus"], "Running");
    EXPECT_EQ(shown["variables"], nlohmann::json::parse(R"({"PropID": 3, "Hunger": 0.25, "Ball": null})"));
}

}  // namespace
}  // namespace eng::bt::test

namespace eng::bt::test {
namespace {

TEST(TreeAssetFile, ASceneNamesTheTreeAndSetsInitialValuesOfItsVariables) {
    eng::test::TempAssets assets;
    assets.Write("trees/Counter.json", R"({"variables": [{"name": "Count", "type": "Int", "value": 1},
        {"name": "Label", "type": "String", "value": "asset"}],
        "root": {"type": "Scripted", "script": "R", "updates": {"variable": "Count"}}})");
    assets.Write("scenes/Counting.json", R"({"objects": [{"name": "Counter", "components": [
        {"type": "BehaviourTree", "tree": "trees/Counter.json", "variables": {"Count": 40}}]}]})");
    eng::test::HarnessOptions options;
    options.assetRoot = assets.root();
    eng::test::GameHarness h(options);
    RegisterTestTasks();
    h.LoadScene("Counting");
    auto* tree = GameObject::Find("Counter")->GetComponent<BehaviourTree>();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetVariableValue<std::string>("Label"), "asset") << "what the scene leaves out keeps the asset's value";
    h.Step(2);
    EXPECT_EQ(tree->GetVariableValue<int32_t>("Count"), 42);
}

}  // namespace
}  // namespace eng::bt::test
