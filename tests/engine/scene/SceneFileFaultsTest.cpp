// Scene files written by hand or broken on disk: every fault is a warning that names the file,
// the object and the field, and the rest of the file loads.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSerializer.h"
#include "engine/scene/Transform.h"
#include "tests/support/GameHarness.h"

namespace eng {
namespace {

// Carries a text, a number and a reference to another component of its own type, so the tests can
// break or check each kind of field.
class Label : public Behaviour {
    PAW_COMPONENT(Label)
    std::string text;
    // A default other than zero shows whether a refused value left the field alone or reset it.
    int32_t count = 3;
    Ref<Label> other;
    void VisitFields(FieldVisitor& f) override {
        f("text", text);
        f("count", count);
        f("other", other);
    }
};

class SceneFileFaults : public ::testing::Test {
protected:
    // Runs once before the tests, since a component type must be known before scene text can name
    // it. The render components are needed for the MeshFilter and MeshRenderer test.
    static void SetUpTestSuite() {
        ComponentRegistry::Register<Label>();
        RegisterRenderComponents();
    }

    // Loads objects into the active scene; the object "After" always follows the faulty one.
    bool Load(const std::string& objects) {
        // Drops messages of earlier loads, so a warning found afterwards belongs to this one.
        Log::ClearCaptured();
        // The argument is pasted in as raw JSON, so a case can pass something that isn't an object
        // at all, such as 7. "Faulty.json" is only the name used in messages; the text comes from
        // memory.
        return SceneSerializer::LoadSceneText(R"({ "objects": [ )" + objects + R"(, { "name": "After" } ] })",
                                              "Faulty.json", SceneManager::GetActiveScene());
    }

    test::GameHarness h;
};

TEST_F(SceneFileFaults, AWronglyTypedFieldIsAWarningAndTheRestLoads) {
    struct Case {
        const char* object;
        const char* warning;
    };
    // Each row pairs one faulty object with a part of the warning it must cause. Where no usable
    // name was read, as with the name 5 or the bare 7, the message says '(root)' instead. The
    // layer rows tell apart a number that is a layer without a name (7) from one that is no layer
    // (99).
    const Case cases[] = {
        {R"({ "name": 5 })", "Faulty.json: object '(root)', field 'name': expected a text, not a number"},
        {R"({ "name": "A", "components": [ { "type": 5 } ] })", "object 'A', component field 'type': expected a text"},
        {R"({ "name": "A", "components": [ { "text": "x" } ] })", "object 'A', component field 'type': missing"},
        {R"({ "name": "A", "components": [ 5 ] })", "object 'A', field 'components': a component must be a JSON object"},
        {R"({ "name": "A", "components": 5 })", "object 'A', field 'components': expected a list, not a number"},
        {R"({ "name": "A", "children": 7 })", "object 'A', field 'children': expected a list, not a number"},
        {R"({ "name": "A", "children": [ "B" ] })", "object 'A': an object must be a JSON object, not a text"},
        {R"({ "name": "A", "layer": 7 })", "object 'A', field 'layer': layer 7 has no name"},
        {R"({ "name": "A", "layer": 99 })", "object 'A', field 'layer': unknown layer 99"},
        {R"({ "name": "A", "layer": [1] })", "object 'A', field 'layer': unknown layer [1]"},
        {R"({ "name": "A", "active": "yes" })", "object 'A', field 'active': expected true or false, not a text"},
        {R"({ "name": "A", "tag": 5 })", "object 'A', field 'tag': unknown tag 5"},
        {R"({ "name": "A", "nmae": "B" })", "object 'A': unknown field 'nmae'"},
        {R"({ "name": "A", "transform": 5 })", "object 'A', component Transform: expected an object"},
        {R"({ "name": "A", "components": [ { "type": "Label", "enabled": "no" } ] })",
         "object 'A', component Label, field 'enabled': expected true or false, not a text"},
        {R"({ "name": "A", "components": [ { "type": "Label", "count": 99999999999 } ] })",
         "object 'A', component Label, field 'count': the number 99999999999 is too large"},
        {R"({ "name": "A", "components": [ { "type": "Label", "count": "many" } ] })",
         "object 'A', component Label, field 'count': expected a whole number"},
        {R"(7)", "object '(root)': an object must be a JSON object, not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        // A fault in the content doesn't fail the load; the result stays true and only the log
        // tells of it.
        EXPECT_TRUE(Load(c.object));
        EXPECT_TRUE(Log::ContainsFragment(c.warning));
        EXPECT_NE(GameObject::Find("After"), nullptr);
        // Clears the scene straight away, as no frame runs between cases. Otherwise the next case
        // could find the "After" of this one and pass without having loaded its own.
        for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) h.app().DestroyImmediate(root);
    }
}

TEST_F(SceneFileFaults, WhatCouldBeReadOfAFaultyObjectStays) {
    // Mixes three faults (active, children and count) with two good values (layer and text), to
    // show that a fault costs only its own field.
    ASSERT_TRUE(Load(R"({ "name": "A", "active": "yes", "layer": "UI", "children": 7,
                          "components": [ { "type": "Label", "text": "kept", "count": "many" } ] })"));
    GameObject* a = GameObject::Find("A");
    ASSERT_NE(a, nullptr);
    // The refused "yes" leaves the object active, as it is by default.
    EXPECT_TRUE(a->activeSelf());
    // The layer name "UI" resolves to number 5.
    EXPECT_EQ(a->layer(), 5);
    EXPECT_EQ(a->GetComponent<Label>()->text, "kept");
    EXPECT_EQ(a->GetComponent<Label>()->count, 3) << "the default stays";
}

TEST_F(SceneFileFaults, AnUnknownPrimitiveIsAWarningAndDrawsNothing) {
    ASSERT_TRUE(Load(R"({ "name": "Shape", "components": [ { "type": "MeshFilter", "primitive": 99 },
                                                             { "type": "MeshRenderer" } ] })"));
    // Runs frames with a renderer whose filter got no mesh, so that drawing has to cope with the
    // gap.
    h.Step(2);
    EXPECT_TRUE(Log::ContainsFragment("object 'Shape', component MeshFilter, field 'primitive': unknown primitive 99"));
}

TEST_F(SceneFileFaults, NestingDeeperThanTheLimitIsAnErrorNotAStackOverflow) {
    // Far above the limit of 256, so a loader that simply recursed through each level would risk
    // running out of stack.
    const int levels = 20000;
    std::string text;
    // Opens one object and its child list per level; the second loop closes them in the same
    // number, so the text is well-formed JSON however deep it goes.
    for (int i = 0; i < levels; ++i) text += R"({ "name": "L", "children": [ )";
    text += R"({ "name": "Bottom" })";
    for (int i = 0; i < levels; ++i) text += " ] }";
    ASSERT_TRUE(Load(text));
    EXPECT_TRUE(Log::ContainsFragment("nests deeper than 256 levels; the objects below it are left out"));
    int depth = 0;
    // Follows the first child down and counts the starting object as 1. The count relies on Find
    // returning the topmost of the many objects named "L"; starting lower would give less than
    // 256.
    for (Transform* t = &GameObject::Find("L")->transform(); t; t = t->childCount() ? t->GetChild(0) : nullptr) ++depth;
    EXPECT_EQ(depth, 256);
    EXPECT_EQ(GameObject::Find("Bottom"), nullptr);
    // One frame over the cut-off chain, to show that a hierarchy at the full depth can also be
    // run.
    h.Step();
}

TEST_F(SceneFileFaults, TwinChildNamesWarnAndAPathFindsTheFirstInTheFile) {
    // The twins carry different texts, so the reader's reference shows which of them the path
    // picked.
    ASSERT_TRUE(Load(R"({ "name": "Room", "children": [
                            { "name": "Toy", "components": [ { "type": "Label", "text": "first" } ] },
                            { "name": "Toy", "components": [ { "type": "Label", "text": "second" } ] },
                            { "name": "Reader", "components": [ { "type": "Label", "other": "Room/Toy" } ] } ] })"));
    EXPECT_TRUE(Log::ContainsFragment(
        "object 'Room/Toy': another child of 'Room' has this name; references to 'Room/Toy' find the first"));
    GameObject* reader = GameObject::Find("Room/Reader");
    ASSERT_NE(reader, nullptr);
    // Checked as an assertion because the next line reads through the reference.
    ASSERT_TRUE(reader->GetComponent<Label>()->other);
    EXPECT_EQ(reader->GetComponent<Label>()->other->text, "first");
}

}  // namespace
}  // namespace eng
