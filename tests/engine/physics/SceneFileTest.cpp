/*
 * Sets physics up from files: each test writes scene JSON, and for the drop scene also layer and
 * gravity settings, into a temporary asset folder before a harness is started on it. The scene is
 * then loaded by its file name without the extension, and its objects are looked up by name. The
 * expected heights and speeds follow from numbers in the JSON, so the two must be changed
 * together.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempAssets.h"

namespace eng {
namespace {

// A scene file with a floor, a crate that falls on it, and a ghost on a layer that the
// settings file makes pass through the floor; gravity is the file's too.
void WriteDropScene(const test::TempAssets& assets) {
    // Layer 12 gets its name here and physics.json refers to it by that name, while the other
    // layer of the pair is given as a number.
    assets.Write("config/tags_layers.json", R"({ "layers": { "12": "Ghost" } })");
    assets.Write("config/physics.json", R"({ "gravity": [0, -20, 0], "ignoreLayerCollisions": [["Ghost", 0]] })");
    // The floor is 1 thick and centred at y -0.5, so its top lies at y 0 and the crate of edge 1
    // rests with its centre at 0.5. Top has a collider but no Rigidbody, so it can only attach to
    // its parent's.
    assets.Write("scenes/Drop.json", R"({ "objects": [
      { "name": "Floor", "transform": { "position": [0, -0.5, 0] },
        "components": [ { "type": "BoxCollider", "size": [20, 1, 20] } ] },
      { "name": "Crate", "transform": { "position": [0, 3, 0], "rotation": [0, 30, 0] },
        "components": [ { "type": "BoxCollider", "size": [1, 1, 1] },
                        { "type": "Rigidbody", "mass": 3, "angularDrag": 0.5, "interpolation": 1 } ] },
      { "name": "Ghost", "layer": 12, "transform": { "position": [3, 3, 0] },
        "components": [ { "type": "SphereCollider", "radius": 0.5 }, { "type": "Rigidbody" } ] },
      { "name": "Pile", "transform": { "position": [-3, 1, 0] },
        "components": [ { "type": "SphereCollider", "radius": 0.5 }, { "type": "Rigidbody" } ],
        "children": [ { "name": "Top", "transform": { "position": [0.2, 1, 0] },
          "components": [ { "type": "CapsuleCollider", "radius": 0.3, "height": 1.2, "direction": 0 } ] } ] } ] })");
}

TEST(PhysicsSceneFile, BodiesCollidersAndSettingsComeFromFiles) {
    test::TempAssets assets;
    WriteDropScene(assets);
    test::GameHarness h({.assetRoot = assets.root()});
    h.LoadScene("Drop");
    GameObject* crate = GameObject::Find("Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->GetComponent<Rigidbody>()->mass, 3);
    EXPECT_EQ(crate->GetComponent<Rigidbody>()->interpolation, RigidbodyInterpolation::Interpolate);
    EXPECT_EQ(Physics::gravity().y, -20);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(12, 0));
    h.RunFor(0.3f);
    // From rest, 0.3 s at 20 gives a speed near 6; at the usual 9.81 it would be about 3, so the
    // bound of -5 tells the file's gravity from that.
    EXPECT_LT(GameObject::Find("Ghost")->GetComponent<Rigidbody>()->velocity().y, -5.0f);
    h.RunFor(2.0f);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
    EXPECT_LT(GameObject::Find("Ghost")->transform().position().y, -10.0f);  // fell through
    // The child's capsule rides on the pile's body.
    EXPECT_EQ(GameObject::Find("Top")->GetComponent<Collider>()->attachedRigidbody(),
              GameObject::Find("Pile")->GetComponent<Rigidbody>());
}

// Notes every trigger call into a list that outlives the scene.
class Tally : public Behaviour {
    PAW_COMPONENT(Tally)
    static inline std::vector<std::string> heard;
    void OnTriggerEnter(Collider& other) override { heard.push_back(name() + " enter " + other.name()); }
    void OnTriggerExit(Collider& other) override { heard.push_back(name() + " exit " + other.name()); }
};

TEST(PhysicsSceneFile, ObjectsOfAnUnloadingSceneHearNothing) {
    test::TempAssets assets;
    assets.Write("scenes/Zone.json", R"({ "objects": [
      { "name": "Zone", "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4] }, { "type": "Tally" } ] },
      { "name": "Ball", "components": [ { "type": "SphereCollider" }, { "type": "Rigidbody", "isKinematic": true },
                                        { "type": "Tally" } ] } ] })");
    assets.Write("scenes/Empty.json", R"({ "objects": [] })");
    ComponentRegistry::Register<Tally>();
    test::GameHarness h({.assetRoot = assets.root()});
    // The list is static and keeps its entries between runs in one process, so it is emptied
    // before the scene loads.
    Tally::heard.clear();
    h.LoadScene("Zone");
    h.Step(3);
    EXPECT_EQ(Tally::heard, (std::vector<std::string>{"Zone enter Ball", "Ball enter Zone"}));
    h.LoadScene("Empty");
    h.Step(3);
    // Still only the two enters: the pair was overlapping when its scene went, yet neither side
    // was told of an exit. The static list would have kept such a call.
    EXPECT_EQ(Tally::heard.size(), 2u);
}

TEST(PhysicsSceneFile, TheSameSceneStepsTheSameWayEveryRun) {
    test::TempAssets assets;
    WriteDropScene(assets);
    std::vector<Vector3> runs[2];
    for (auto& poses : runs) {
        // A new harness for each pass, gone at the end of the loop body, so the second run starts
        // from a freshly loaded scene; the positions outlive it as plain values.
        test::GameHarness h({.assetRoot = assets.root()});
        h.LoadScene("Drop");
        h.RunFor(2.5f);
        for (const char* name : {"Crate", "Ghost", "Pile", "Top"}) poses.push_back(GameObject::Find(name)->transform().position());
    }
    EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
}  // namespace eng
