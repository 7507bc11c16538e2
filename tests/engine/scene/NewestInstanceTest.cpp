#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/NewestInstance.h"
#include "tests/support/GameHarness.h"

namespace eng {
namespace {

class Keeper : public Behaviour {
    PAW_COMPONENT(Keeper)
public:
    static inline Ref<Keeper> Instance;

protected:
    void Awake() override { NewestInstance::Claim(Instance, this); }
    void OnDestroy() override { NewestInstance::Release(Instance, this); }
};

class NewestInstanceTest : public ::testing::Test {
protected:
    void TearDown() override { Keeper::Instance = nullptr; }
    test::GameHarness h;
};

// The newcomer takes the slot and the older object goes; the older one's late destruction must
// not clear the slot its successor now holds.
TEST_F(NewestInstanceTest, TheNewestWinsAndTheOlderObjectIsDestroyedWithoutClearingTheSlot) {
    Ref<GameObject> first(GameObject::Create("first"));
    Keeper* older = first->AddComponent<Keeper>();
    ASSERT_EQ(Keeper::Instance.get(), older);
    Ref<GameObject> second(GameObject::Create("second"));
    Keeper* newer = second->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance.get(), newer);
    h.Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(Keeper::Instance.get(), newer);
    Object::Destroy(second.get());
    h.Step();
    EXPECT_FALSE(Keeper::Instance);
}

}  // namespace
}  // namespace eng
