// The two-stage prop: its effect for 2 s each time it becomes active, then its result.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/GameComponents.h"
#include "game/world/HideChild.h"
#include "tests/support/GameHarness.h"

namespace cat::test {
namespace {

TEST(HideChildTest, TheEffectShowsForTwoSecondsThenTheResultEachTimeItComesBack) {
    eng::test::GameHarness h;
    RegisterGameComponents();
    eng::GameObject& prop = *h.Create("Bowl");
    prop.SetActive(false);
    eng::GameObject& effect = *h.Create("Pour");
    eng::GameObject& milk = *h.Create("Milk");
    auto* hide = prop.AddComponent<HideChild>();
    hide->child = &effect;
    hide->Milk = &milk;
    for (int visit = 0; visit < 2; ++visit) {
        prop.SetActive(true);
        h.Step();
        EXPECT_TRUE(effect.activeSelf()) << visit;
        EXPECT_FALSE(milk.activeSelf()) << visit;
        h.RunFor(1.9f);
        EXPECT_TRUE(effect.activeSelf()) << visit;
        h.RunFor(0.2f);
        EXPECT_FALSE(effect.activeSelf()) << visit;
        EXPECT_TRUE(milk.activeSelf()) << visit;
        prop.SetActive(false);
        h.Step();
    }
}

}  // namespace
}  // namespace cat::test
