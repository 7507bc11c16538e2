/*
 * Exercises scene loads, immediate and in the background, and the copying of object trees, with
 * small files written to a temporary asset folder. A scene change asked of SceneManager takes
 * effect only as frames run, so the tests step the harness between the request and the check.
 * Trees built from scenes, templates or clones must have their fields and references set before
 * Awake; the Linker component notes in its Awake whether that held. References inside a copied
 * tree must lead to the copy, those leading out of it stay as they are.
 */
#include <gtest/gtest.h>

#include "engine/core/Co.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSerializer.h"
#include "engine/scene/Transform.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempAssets.h"

namespace eng {
namespace {

// Has a reference to an object and one to a component, because both are written as object paths in
// a file and are told apart by the field's type.
class Linker : public Behaviour {
    PAW_COMPONENT(Linker)
    float speed = 2;
    std::string label;
    Ref<GameObject> target;
    Ref<Linker> peer;
    // Not among the visited fields, so it is neither loaded nor cloned. When it is true on a copy,
    // the copy's own Awake has set it.
    bool sawTargetInAwake = false;
    void VisitFields(FieldVisitor& f) override {
        f("speed", speed);
        f("label", label);
        f("target", target);
        f("peer", peer);
    }

protected:
    void Awake() override { sawTargetInAwake = static_cast<bool>(target); }
};

// Root is sound and gives the same path for target and peer. Broken holds three separate faults: a
// text for a number, a path to no object and a type that isn't registered.
const char* kSceneA = R"({ "objects": [
  { "name": "Root", "tag": "MainCamera", "layer": "UI",
    "transform": { "position": [1, 2, 3], "rotation": [0, 90, 0] },
    "components": [ { "type": "Linker", "speed": 5, "target": "Root/Child", "peer": "Root/Child" } ],
    "children": [ { "name": "Child", "components": [ { "type": "Linker", "label": "inner" } ] } ] },
  { "name": "Broken", "components": [ { "type": "Linker", "speed": "fast", "target": "Nowhere" },
                                       { "type": "NoSuchType" } ] }
] })";

class SceneLoadingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ComponentRegistry::Register<Linker>(); }

    struct SceneAssets : test::TempAssets {
        SceneAssets() {
            // The order of this list gives the build index, so A is 0.
            Write("config/build.json", R"({ "scenes": ["A", "B"] })");
            Write("scenes/A.json", kSceneA);
            Write("scenes/B.json", R"({ "objects": [ { "name": "InB" } ] })");
            // Loaded by its path, not through the scene list. Its target is a path that starts at
            // the template's own root.
            Write("templates/Pair.json",
                     R"({ "name": "Pair", "components": [ { "type": "Linker", "target": "Pair/Half" } ],
                          "children": [ { "name": "Half" } ] })");
        }
    };

    // Must stay ahead of the harness, which takes the root of this folder when it is built.
    SceneAssets assets;
    test::GameHarness h{test::HarnessOptions{1.0f / 60.0f, assets.root()}};
};

TEST_F(SceneLoadingTest, SceneFileBuildsObjectsFieldsAndReferencesBeforeAwake) {
    h.LoadScene("A");
    EXPECT_EQ(h.activeSceneName(), "A");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
    GameObject* root = GameObject::Find("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->tag(), "MainCamera");
    EXPECT_EQ(root->layer(), 5);
    EXPECT_NEAR(root->transform().position().y, 2, 1e-6);
    EXPECT_NEAR(root->transform().eulerAngles().y, 90, 1e-3);
    auto* linker = root->GetComponent<Linker>();
    EXPECT_FLOAT_EQ(linker->speed, 5);
    EXPECT_EQ(linker->target.get(), GameObject::Find("Root/Child"));
    // Root's own Linker has an empty label and the child's has "inner", so the label shows whose
    // component was picked.
    EXPECT_EQ(linker->peer->label, "inner") << "a component reference picks the component on that object";
    EXPECT_TRUE(linker->sawTargetInAwake);
}

TEST_F(SceneLoadingTest, BadContentIsReportedWithFileObjectAndFieldAndLoadingGoesOn) {
    h.LoadScene("A");
    EXPECT_TRUE(Log::ContainsFragment("A.json: object 'Broken', component Linker, field 'speed': expected a number"));
    EXPECT_TRUE(Log::ContainsFragment("object 'Broken', component Linker, field 'target'"));
    EXPECT_TRUE(Log::ContainsFragment("object 'Broken', component 'NoSuchType': unknown component type"));
    GameObject* broken = GameObject::Find("Broken");
    ASSERT_NE(broken, nullptr);
    // 2 is the initial value in the class; the faulty "fast" didn't replace it.
    EXPECT_FLOAT_EQ(broken->GetComponent<Linker>()->speed, 2) << "the default stays";
}

TEST_F(SceneLoadingTest, SynchronousLoadReplacesTheSceneAtTheEndOfTheFrame) {
    h.LoadScene("A");
    int loaded = 0;
    // Adds one only when the loaded scene is B, so a total of 1 means it was announced exactly
    // once.
    SceneManager::sceneLoaded().Subscribe([&](Scene& s, LoadSceneMode) { loaded += s.name() == "B"; });
    Ref<GameObject> old(GameObject::Find("Root"));
    SceneManager::LoadScene("B");
    // The request alone changes nothing yet; the rest of the current frame still belongs to A.
    EXPECT_EQ(h.activeSceneName(), "A");
    h.Step();
    EXPECT_EQ(h.activeSceneName(), "B");
    EXPECT_EQ(loaded, 1);
    // Root belonged to A and went with it, which the handle shows by turning null.
    EXPECT_FALSE(old);
}

TEST_F(SceneLoadingTest, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    h.LoadScene("A");
    auto op = SceneManager::LoadSceneAsync("B");
    ASSERT_TRUE(op);
    // Has to be set before the first frame runs, or the load could go on to activate B by itself.
    op->allowSceneActivation = false;
    // Ten frames give the load ample time, so a stop at 0.9 is a hold and not just slow progress.
    h.Step(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(h.activeSceneName(), "A");
    op->allowSceneActivation = true;
    h.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(h.activeSceneName(), "B");
}

// Both parameters are references, so they keep neither the operation nor the flag alive; the flag
// must outlast the coroutine. It is set only once the wait has ended.
Co WaitForLoad(const AsyncOperation& load, bool& done) {
    co_await load;
    done = true;
}

TEST_F(SceneLoadingTest, AWaitOnALoadEndsWhenNoOneElseKeepsTheLoad) {
    h.LoadScene("A");
    GameObject* keeper = GameObject::Create("Keeper");
    // The coroutine runs on this object, so it must survive the change of scene; otherwise it
    // would go with A before the wait could end.
    Object::DontDestroyOnLoad(keeper);
    auto* waiter = keeper->AddComponent<Linker>();
    auto op = SceneManager::LoadSceneAsync("B");
    ASSERT_TRUE(op);
    bool done = false;
    waiter->StartCoroutine(WaitForLoad(*op, done));
    op.reset();  // only the scene runtime keeps the load now, and lets it go once it is in
    h.Step(5);
    EXPECT_EQ(h.activeSceneName(), "B");
    EXPECT_TRUE(done);
}

TEST_F(SceneLoadingTest, UnknownSceneIsAnErrorAndChangesNothing) {
    h.LoadScene("A");
    // Neither this name nor the one below is in the build's list. The background form reports that
    // by returning null, so a caller has to check the result.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Missing"), nullptr);
    SceneManager::LoadScene("../A");
    // Gives a request that was wrongly accepted the chance to take effect before the scene is
    // checked.
    h.Step();
    EXPECT_EQ(h.activeSceneName(), "A");
    EXPECT_TRUE(Log::ContainsFragment("Scene 'Missing' couldn't be loaded"));
}

TEST_F(SceneLoadingTest, KeptObjectsSurviveLoads) {
    h.LoadScene("A");
    GameObject* keeper = GameObject::Create("Keeper");
    Object::DontDestroyOnLoad(keeper);
    SceneManager::LoadScene("B");
    h.Step();
    // The same pointer comes back, so the object was carried over and not made anew.
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_EQ(GameObject::Find("Root"), nullptr);
}

TEST_F(SceneLoadingTest, TemplatesAndClonesRemapReferencesInsideTheirOwnTree) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* pair = SceneSerializer::InstantiateTemplate("templates/Pair.json");
    // A second instance with the same names is needed here: a lookup of "Pair/Half" across the
    // whole scene could give it the first one's child.
    GameObject* secondPair = SceneSerializer::InstantiateTemplate("templates/Pair.json");
    ASSERT_NE(pair, nullptr);
    ASSERT_NE(secondPair, nullptr);
    auto* linker = pair->GetComponent<Linker>();
    ASSERT_NE(linker, nullptr);
    Transform* half = pair->transform().Find("Half");
    Transform* secondHalf = secondPair->transform().Find("Half");
    ASSERT_NE(half, nullptr);
    ASSERT_NE(secondHalf, nullptr);
    EXPECT_EQ(linker->target.get(), &half->gameObject()) << "the template's path names its own child";
    EXPECT_EQ(secondPair->GetComponent<Linker>()->target.get(), &secondHalf->gameObject())
        << "each instance points into its own tree, not the first one's";
    EXPECT_TRUE(linker->sawTargetInAwake) << "references are set before Awake";
    // Gives the original one reference out of its tree beside the one inside it, so the clone
    // below shows both treatments.
    linker->peer = outside->AddComponent<Linker>();
    // Changed after loading, so a 9 in the clone proves that it copies the present values and not
    // those of the template or the class.
    linker->speed = 9;

    GameObject* copy = SceneSerializer::Clone(*pair);
    auto* copied = copy->GetComponent<Linker>();
    EXPECT_FLOAT_EQ(copied->speed, 9);
    EXPECT_EQ(copied->target.get(), &copy->transform().Find("Half")->gameObject()) << "inside: remapped";
    EXPECT_EQ(copied->peer.get(), outside->GetComponent<Linker>()) << "outside: kept";
    EXPECT_TRUE(copied->sawTargetInAwake);
}

TEST_F(SceneLoadingTest, InstantiatingAComponentCopiesItsObjectAndPlacesIt) {
    GameObject* original = GameObject::Create("Original");
    original->AddComponent<Linker>()->label = "first";
    // Two components of the same type on one object: the call must return the counterpart of the
    // one passed in, not the first that matches.
    Linker* second = original->AddComponent<Linker>();
    second->label = "second";
    Linker* copy = Instantiate(*second);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(&copy->gameObject(), original);
    EXPECT_EQ(copy->label, "second");
    // This form also sets the position and rotation of the copy.
    GameObject* placed = Instantiate(*original, {4, 5, 6}, Quaternion::Euler(0, 45, 0));
    EXPECT_NEAR(placed->transform().position().y, 5, 1e-6);
    EXPECT_NEAR(placed->transform().eulerAngles().y, 45, 1e-3);
}

TEST_F(SceneLoadingTest, DumpListsObjectsWithTheirFields) {
    h.LoadScene("A");
    std::string dump = SceneSerializer::Dump(SceneManager::GetActiveScene());
    // The file says 5, but the field is a float and the dump writes it with a decimal.
    EXPECT_NE(dump.find("\"speed\": 5.0"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"target\": \"Root/Child\""), std::string::npos);
}

}  // namespace
}  // namespace eng
