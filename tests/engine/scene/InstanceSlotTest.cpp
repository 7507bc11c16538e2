#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceSlot.h"
#include "tests/support/GameHarness.h"

namespace eng {
namespace {

class Keeper : public Behaviour {
    PAW_COMPONENT(Keeper)
public:
    static inline Ref<Keeper> Instance;

protected:
    void Awake() override { InstanceSlot::TakeOver(Instance, this); }
    void OnDestroy() override { InstanceSlot::Release(Instance, this); }
};

class Lasting : public Behaviour {
    PAW_COMPONENT(Lasting)
public:
    static inline Ref<Lasting> Instance;
    bool setUp = false;

protected:
    void Awake() override { setUp = InstanceSlot::KeepFirst(Instance, this); }
    void OnDestroy() override { InstanceSlot::Release(Instance, this); }
};

class InstanceSlotTest : public ::testing::Test {
protected:
    void TearDown() override {
        Keeper::Instance = nullptr;
        Lasting::Instance = nullptr;
    }
    test::GameHarness h;
};

// The newcomer takes the slot and the older object goes; the older one's late destruction must
// not clear the slot its successor now holds.
TEST_F(InstanceSlotTest, TheNewestWinsAndTheOlderObjectIsDestroyedWithoutClearingTheSlot) {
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

// The first stays (and is kept across loads); a later claimant removes its own object, is told so,
// and its destruction leaves the first in the slot.
TEST_F(InstanceSlotTest, TheFirstStaysAndALaterClaimantRemovesItself) {
    Ref<GameObject> first(GameObject::Create("first"));
    Lasting* kept = first->AddComponent<Lasting>();
    EXPECT_TRUE(kept->setUp);
    Ref<GameObject> second(GameObject::Create("second"));
    EXPECT_FALSE(second->AddComponent<Lasting>()->setUp);
    h.Step();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(Lasting::Instance.get(), kept);
}

}  // namespace
}  // namespace eng
