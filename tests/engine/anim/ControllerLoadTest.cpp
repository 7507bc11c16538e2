/*
 * Loads animator controllers from JSON and checks what the loader does with input it cannot use. A
 * small fault, such as an unknown parameter or a duplicate name, still gives a controller, plus a
 * log entry with the JSON path; malformed text or an empty layer list gives none, and the reason
 * goes to the error string. The tables read the captured log, which outlives a case, so each case
 * clears it before loading. The last test follows a state's clip into a separate clip file.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "tests/engine/anim/AnimTestKit.h"
#include "tests/support/TempAssets.h"

namespace eng::test {
namespace {

class ControllerLoadTest : public AnimFixture {};

// Each broken piece is logged with the file and the field, and left out; the rest loads.
TEST_F(ControllerLoadTest, ProblemsNameTheFileAndFieldAndTheRestLoads) {
    struct Case {
        // Spliced in right after the state's name and a comma, so it is a bare member without
        // braces around it or a comma after it.
        const char* piece;  // put into the "Idle" state, or the layer, as written
        // Matched as a substring. Indices count from 0, so layers[0].states[0] is Idle. A row that
        // stops at the field, like the one for duration, leaves the rest of the wording free.
        const char* fragment;
    } cases[] = {
        {R"("transitions": [{"to": "Walk", "conditions": [{"parameter": "Nope", "mode": "If"}]}])",
         "test.json: layers[0].states[0].transitions[0].conditions[0].parameter: no parameter named \"Nope\""},
        {R"("transitions": [{"to": "Walk", "conditions": [{"parameter": "Speed", "mode": "Equals", "threshold": 1}]}])",
         "test.json: layers[0].states[0].transitions[0].conditions[0].mode: \"Equals\" does not apply"},
        {R"("transitions": [{"to": "Walk", "conditions": [{"parameter": "Speed", "mode": "Greater"}]}])",
         "test.json: layers[0].states[0].transitions[0].conditions[0].threshold: expected a number"},
        {R"("transitions": [{"to": "Fly", "exitTime": 1}])", "test.json: layers[0].states[0].transitions[0].to: no state named \"Fly\""},
        {R"("transitions": [{"to": "Walk"}])", "test.json: layers[0].states[0].transitions[0]: a transition needs conditions or an exit time"},
        {R"("transitions": [{"to": "Walk", "exitTime": 1, "duration": -1}])", "test.json: layers[0].states[0].transitions[0].duration"},
        {R"("behaviours": [{"type": "NoSuchHook"}])", "test.json: layers[0].states[0].behaviours[0].type: unknown state hook \"NoSuchHook\""},
        {R"("behaviours": [{"type": "TraceHook", "label": 3}])", "test.json: layers[0].states[0].behaviours[0].label:"},
        {R"("speedParameter": "Jump")", "test.json: layers[0].states[0].speedParameter: expected the name of a Float parameter"},
        {R"("clip": "animations/none.json")", "test.json: layers[0].states[0].clip: cannot load clip \"animations/none.json\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        Log::ClearCaptured();
        // Speed and Jump give the rows a Float and a Trigger to misuse, and Walk is a real target,
        // so a row fails for its planted fault alone.
        auto controller = Controller(std::string(R"({"parameters": [{"name": "Speed", "type": "Float"}, {"name": "Jump", "type": "Trigger"}],
          "layers": [{"states": [{"name": "Idle", )") + c.piece + R"(}, {"name": "Walk"}]}]})");
        ASSERT_TRUE(controller);
        EXPECT_TRUE(Log::ContainsFragment(c.fragment));
        EXPECT_EQ(controller->layers[0].states.size(), 2u);
        // A bad condition costs the whole transition. Dropping just the condition would leave a
        // transition with none.
        EXPECT_TRUE(controller->layers[0].states[0].transitions.empty());
        // An unknown hook type must leave no hook. The TraceHook row is exempt, because there the
        // type is known and the label is at fault.
        EXPECT_TRUE(controller->layers[0].states[0].hooks.empty() || std::string(c.piece).find("TraceHook") != std::string::npos);
    }
}

// Rows are whole documents here, since the faults sit outside a state. A duplicate is reported at
// its second place: two parameters named P give parameters[1].
TEST_F(ControllerLoadTest, ParameterAndLayerProblemsNameTheirField) {
    struct Case {
        const char* json;
        const char* fragment;
    } cases[] = {
        {R"({"parameters": [{"name": "P", "type": "Double"}], "layers": [{"states": [{"name": "A"}]}]})",
         "test.json: parameters[0].type: expected Float, Int, Bool or Trigger, found \"Double\""},
        {R"({"parameters": [{"name": "P", "type": "Int"}, {"name": "P", "type": "Bool"}], "layers": [{"states": [{"name": "A"}]}]})",
         "test.json: parameters[1].name: a second parameter named \"P\""},
        {R"({"parameters": [{"name": "P", "type": "Int", "default": true}], "layers": [{"states": [{"name": "A"}]}]})",
         "test.json: parameters[0].default: does not fit a Int parameter"},
        {R"({"layers": [{"defaultState": "Zzz", "states": [{"name": "A"}]}]})", "test.json: layers[0].defaultState: no state named \"Zzz\""},
        {R"({"layers": [{"states": [{"name": "A"}], "anyState": [{"to": "A", "exitTime": 0.5, "conditions": []}]}]})",
         "test.json: layers[0].anyState[0].exitTime: an any-state transition has no exit time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Log::ClearCaptured();
        EXPECT_TRUE(Controller(c.json));
        EXPECT_TRUE(Log::ContainsFragment(c.fragment));
    }
}

TEST_F(ControllerLoadTest, AFileThatCannotBeUsedAtAllIsRefusedWithItsName) {
    TempAssets assets;
    // Not valid JSON: the states key has no value. The text is a single line, which is why the
    // expected position starts with 1.
    assets.Write("animators/Broken.json", "{\"layers\": [ {\"states\": }");
    assets.Write("animators/Empty.json", R"({"layers": []})");
    std::string error;
    EXPECT_FALSE(AnimatorControllerLoader::Load(assets.root() + "/animators/Broken.json", error));
    EXPECT_NE(error.find("Broken.json:1:"), std::string::npos) << error;
    EXPECT_FALSE(AnimatorControllerLoader::Load(assets.root() + "/animators/Empty.json", error));
    EXPECT_NE(error.find("Empty.json: layers: expected a list of layers"), std::string::npos) << error;
}

TEST_F(ControllerLoadTest, StatesMayUseClipsOfAClipFileByName) {
    TempAssets assets;
    // The last key is at time 1, which gives the length of 1 checked below.
    assets.Write("animations/Cat.json", R"({"clips": {"Wag": {"loop": true, "curves": [
        {"path": "Body/Tail", "property": "localRotation", "keys": [[0, 0, 0, -20], [0.5, 0, 0, 20], [1, 0, 0, -20]]}]}}})");
    std::string error;
    // The clip path spells out the temporary folder, as this test does not make it the asset root.
    // The part after # picks the clip inside the file.
    auto controller = AnimatorControllerLoader::FromJsonText(
        R"({"layers": [{"states": [{"name": "Wag", "clip": ")" + assets.root() + R"(/animations/Cat.json#Wag"}]}]})", "test.json", error);
    ASSERT_TRUE(controller) << error;
    const auto& state = controller->layers[0].states[0];
    ASSERT_TRUE(state.clip);
    EXPECT_TRUE(state.loop);  // from the clip
    EXPECT_FLOAT_EQ(state.clip->length(), 1.0f);
    EXPECT_EQ(state.clip->name, "Wag");
}

}  // namespace
}  // namespace eng::test
