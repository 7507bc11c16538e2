// Component lookups and world matrices are kept between calls; whatever changes them must be
// seen by the next call.
#include <gtest/gtest.h>

#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "tests/support/GameHarness.h"

namespace eng {
namespace {

class Part : public Behaviour {
    PAW_COMPONENT(Part)
};
class SpecialPart : public Part {
    PAW_COMPONENT(SpecialPart)
};

class KeptLookups : public ::testing::Test {
protected:
    test::GameHarness h;
};

TEST_F(KeptLookups, ComponentLookupsSeeAddsDestroysAndRemovals) {
    GameObject* go = GameObject::Create("a");
    EXPECT_EQ(go->GetComponent<Part>(), nullptr);
    EXPECT_TRUE(go->GetComponents<Part>().empty());

    Part* first = go->AddComponent<SpecialPart>();  // found as its base type too
    EXPECT_EQ(go->GetComponent<Part>(), first) << "a lookup that found nothing is asked again after an add";
    Part* second = go->AddComponent<Part>();
    EXPECT_EQ(go->GetComponent<Part>(), first) << "the first in order";
    EXPECT_EQ(go->GetComponents<Part>(), (std::vector<Part*>{first, second}));
    EXPECT_EQ(go->GetComponent<SpecialPart>(), first);

    Object::Destroy(first);  // goes at the end of the frame, but no lookup finds it from now on
    EXPECT_EQ(go->GetComponent<Part>(), second);
    EXPECT_EQ(go->GetComponents<Part>(), std::vector<Part*>{second});
    EXPECT_EQ(go->GetComponent<SpecialPart>(), nullptr);
    h.Step();
    EXPECT_EQ(go->GetComponent<Part>(), second);
    h.app().DestroyImmediate(second);
    EXPECT_EQ(go->GetComponent<Part>(), nullptr);
    EXPECT_TRUE(go->ComponentsOfType<Part>().empty());
}

TEST_F(KeptLookups, WorldMatricesFollowEveryMoveAboveThem) {
    Transform& root = GameObject::Create("root")->transform();
    Transform& child = GameObject::Create("child")->transform();
    Transform& grandchild = GameObject::Create("grandchild")->transform();
    child.SetParent(&root, false);
    grandchild.SetParent(&child, false);
    child.localPosition({1, 0, 0});
    grandchild.localPosition({0, 1, 0});
    EXPECT_EQ(grandchild.position(), Vector3(1, 1, 0));

    root.localPosition({10, 0, 0});
    EXPECT_EQ(grandchild.position(), Vector3(11, 1, 0)) << "a move of the root reaches the grandchild";
    root.localScale({2, 2, 2});
    EXPECT_EQ(grandchild.position(), Vector3(12, 2, 0));
    root.localRotation(Quaternion::Euler({0, 0, 90}));
    const Vector3 turned = grandchild.position();
    EXPECT_NEAR(turned.x, 10 - 2, 1e-4f);
    EXPECT_NEAR(turned.y, 2, 1e-4f);

    Transform& other = GameObject::Create("other")->transform();
    other.localPosition({0, 0, 5});
    child.SetParent(&other, false);  // the local values stay; the world ones follow the new parent
    EXPECT_EQ(grandchild.position(), Vector3(1, 1, 5));
    child.SetParent(nullptr, true);  // the world pose stays
    EXPECT_EQ(grandchild.position(), Vector3(1, 1, 5));
    child.position({0, 0, 0});
    EXPECT_EQ(grandchild.position(), Vector3(0, 1, 0));
    EXPECT_EQ(grandchild.localToWorldMatrix().MultiplyPoint3x4({0, 0, 0}), Vector3(0, 1, 0));
}

TEST_F(KeptLookups, AChildOfADestroyedParentStandsOnItsOwn) {
    GameObject* parent = GameObject::Create("parent");
    Transform& child = GameObject::Create("child")->transform();
    parent->transform().localPosition({3, 0, 0});
    child.SetParent(&parent->transform(), false);
    EXPECT_EQ(child.position(), Vector3(3, 0, 0));
    parent->scene()->Release(parent).reset();  // the parent freed, its child unhooked
    EXPECT_EQ(child.position(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace eng
