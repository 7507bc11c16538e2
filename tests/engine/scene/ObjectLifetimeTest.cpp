#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "tests/support/GameHarness.h"

namespace eng {
namespace {

class Marker : public Behaviour {
    PAW_COMPONENT(Marker)
};

class ObjectLifetimeTest : public ::testing::Test {
protected:
    test::GameHarness h;
};

TEST_F(ObjectLifetimeTest, RefTurnsNullAtTheEndOfTheFrameOfDestroy) {
    GameObject* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    // Only the object is destroyed below; the handle to its component must turn null along with
    // it.
    Ref<Marker> marker(go->AddComponent<Marker>());
    Object::Destroy(go);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    h.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(marker);
    // The slot is reused; the old handle must not resolve to the newcomer.
    GameObject::Create("b");
    EXPECT_FALSE(ref);
}

TEST_F(ObjectLifetimeTest, DelayedDestroyWaitsGameTime) {
    Ref<GameObject> ref(GameObject::Create("a"));
    Object::Destroy(ref.get(), 1.0f);
    h.RunFor(0.9f);
    EXPECT_TRUE(ref);
    // The delay is 1 s: at 0.9 s the object still stands, and at 0.9 + 0.2 = 1.1 s it is gone.
    h.RunFor(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectLifetimeTest, DestroyingAParentTakesItsChildrenAndAComponentLeavesItsObject) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->transform().SetParent(&parent->transform());
    Ref<GameObject> childRef(child);
    Ref<Marker> marker(parent->AddComponent<Marker>());
    // Destroying a component leaves its object alone: the child, which would go with its parent,
    // is still there after the frame.
    Object::Destroy(marker.get());
    h.Step();
    EXPECT_FALSE(marker);
    EXPECT_TRUE(childRef);
    Object::Destroy(parent);
    h.Step();
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(SceneManager::GetActiveScene().GetRootGameObjects().empty());
}

TEST_F(ObjectLifetimeTest, FindByNamePathAndTagSeesActiveObjectsOnly) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* bar = GameObject::Create("Bar");
    bar->transform().SetParent(&canvas->transform());
    bar->tag("MainCamera");
    EXPECT_EQ(GameObject::Find("Bar"), bar);
    EXPECT_EQ(GameObject::Find("Canvas/Bar"), bar);
    // Bar is a child of Canvas, so the rooted path finds nothing, while the plain name matches at
    // any depth.
    EXPECT_EQ(GameObject::Find("/Bar"), nullptr) << "a rooted path starts at a root";
    EXPECT_EQ(canvas->transform().Find("Bar"), &bar->transform());
    EXPECT_EQ(GameObject::FindWithTag("MainCamera"), bar);
    // Only the parent is switched off. Bar's own flag isn't touched, yet it becomes unfindable
    // because it is no longer active in the hierarchy.
    canvas->SetActive(false);
    EXPECT_EQ(GameObject::Find("Bar"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("MainCamera"), nullptr);
}

TEST_F(ObjectLifetimeTest, WorldTransformFollowsTheParent) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    parent->transform().position({1, 0, 0});
    parent->transform().eulerAngles({0, 90, 0});
    parent->transform().localScale({2, 2, 2});
    // With false the child keeps its local values, so the parent's turn and scale apply to it in
    // full.
    child->transform().SetParent(&parent->transform(), false);
    child->transform().localPosition({0, 0, 1});
    // The local point (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0),
    // then moved by (1, 0, 0) to (3, 0, 0).
    Vector3 p = child->transform().position();
    EXPECT_NEAR(p.x, 3, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    EXPECT_NEAR(child->transform().eulerAngles().y, 90, 1e-3);
    // With true the world pose is kept, so the local scale has to grow from 1 to 2 to make up for
    // the lost parent.
    child->transform().SetParent(nullptr, true);
    EXPECT_NEAR(child->transform().position().x, 3, 1e-5) << "world position stays";
    EXPECT_NEAR(child->transform().localScale().x, 2, 1e-5);
}

}  // namespace
}  // namespace eng
