// Lists of plain records with their own fields load from scene files, clone and dump.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSerializer.h"
#include "engine/scene/Transform.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempAssets.h"

namespace eng {
namespace {

struct Stop {
    // The initial values here are the defaults for fields that the scene file leaves out or gets
    // wrong.
    int32_t count = 1;
    Color tint = Color::white();
    Ref<GameObject> marker;
    // Loading, cloning and dumping all reach the fields through this visit. The names given here
    // are the keys in the scene file, so renaming one breaks the files that use it.
    void VisitFields(FieldVisitor& f) {
        f("count", count);
        f("tint", tint);
        f("marker", marker);
    }
};

struct Route {
    std::string label = "none";
    std::vector<Stop> stops;
    void VisitFields(FieldVisitor& f) {
        f("label", label);
        // A list of records inside a record; the visitor goes on into each Stop through its own
        // VisitFields.
        f("stops", stops);
    }
};

class Timetable : public Behaviour {
    PAW_COMPONENT(Timetable)
    std::vector<Route> routes;
    void VisitFields(FieldVisitor& f) override { f("routes", routes); }
};

// The gaps are deliberate: the second stop has no count, the second route has no label, and its
// only stop has a count of the wrong type. The marker is written as the path of an object in the
// same scene.
const char* kScene = R"({ "objects": [
  { "name": "Board", "components": [ { "type": "Timetable", "routes": [
      { "label": "north", "stops": [ { "count": 4, "marker": "Board/Pin" }, { "tint": [1, 0, 0] } ] },
      { "stops": [ { "count": "many" } ] } ] } ],
    "children": [ { "name": "Pin" } ] }
] })";

class RecordFieldTest : public ::testing::Test {
protected:
    // The type has to be registered before a scene that names "Timetable" is loaded.
    static void SetUpTestSuite() { ComponentRegistry::Register<Timetable>(); }
    struct SceneAssets : test::TempAssets {
        SceneAssets() {
            Write("config/build.json", R"({ "scenes": ["Board"] })");
            Write("scenes/Board.json", kScene);
        }
    };
    // Declared before the harness, whose initialiser reads the root of these assets. Members are
    // destroyed in reverse order, so the folder also outlives the harness.
    SceneAssets assets;
    test::GameHarness h{test::HarnessOptions{1.0f / 60.0f, assets.root()}};
};

TEST_F(RecordFieldTest, NestedRecordsLoadWithDefaultsForWhatIsLeftOut) {
    h.LoadScene("Board");
    auto& routes = GameObject::Find("Board")->GetComponent<Timetable>()->routes;
    ASSERT_EQ(routes.size(), 2u);
    EXPECT_EQ(routes[0].label, "north");
    ASSERT_EQ(routes[0].stops.size(), 2u);
    EXPECT_EQ(routes[0].stops[0].count, 4);
    EXPECT_EQ(routes[0].stops[0].marker.get(), GameObject::Find("Board/Pin"));
    EXPECT_EQ(routes[0].stops[1].count, 1) << "a field the record leaves out keeps its default";
    // The default white has green 1, so a 0 shows that the colour came from the file.
    EXPECT_FLOAT_EQ(routes[0].stops[1].tint.g, 0);
    EXPECT_EQ(routes[1].label, "none");
    // Positions count from zero: item 1 is the second route and item 0 its first stop. The message
    // gives the whole way down to the faulty field.
    EXPECT_TRUE(Log::ContainsFragment("item 1: stops: item 0: count: expected a whole number"));
}

TEST_F(RecordFieldTest, ClonesCopyRecordsAndRemapTheirReferencesAndTheDumpShowsThem) {
    h.LoadScene("Board");
    GameObject* copy = SceneSerializer::Clone(*GameObject::Find("Board"));
    auto& stop = copy->GetComponent<Timetable>()->routes[0].stops[0];
    EXPECT_EQ(stop.count, 4);
    // The copy's marker must be the Pin under the copy; a plain copy of the handle would still
    // lead to the original's Pin.
    EXPECT_EQ(stop.marker.get(), &copy->transform().Find("Pin")->gameObject());
    std::string dump = SceneSerializer::Dump(*copy);
    EXPECT_NE(dump.find("\"label\": \"north\""), std::string::npos) << dump;
    // The reference is written back as a path, the same form the scene file uses.
    EXPECT_NE(dump.find("\"marker\": \"Board/Pin\""), std::string::npos) << dump;
}

}  // namespace
}  // namespace eng
