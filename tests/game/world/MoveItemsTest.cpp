// The prop shown for one big action, on the notifications the cat's controller sends: the
// action's number, -2 for a walk to a tapped spot, -1 at the reset on entering the scene.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/GameComponents.h"
#include "game/world/MoveItems.h"
#include "tests/support/GameHarness.h"

namespace cat::test {
namespace {

struct Case {
    const char* what;
    std::vector<int> notifications;
    bool showing;
    int shows;
};

TEST(MoveItemsTest, ThePropComesWithItsActionAndGoesWithAnyOther) {
    const Case cases[] = {
        {"its action", {4}, true, 1},
        {"its action twice", {4, 4}, true, 1},
        {"another action", {4, 2}, false, 1},
        {"a walk to a tapped spot", {4, -2}, false, 1},
        {"the entry's reset", {4, -1}, false, 1},
        {"the reset alone", {-1}, false, 0},
        {"another action alone", {3}, false, 0},
        {"again after another", {4, 2, 4}, true, 2},
    };
    for (const Case& c : cases) {
        eng::test::GameHarness h;
        RegisterGameComponents();
        eng::GameObject& prop = *h.Create("Prop");
        prop.SetActive(false);
        auto* items = h.Create("Items")->AddComponent<MoveItems>();
        items->ChildItem = &prop;
        h.Step();
        for (int n : c.notifications) items->OnMoveComplete(n);
        EXPECT_EQ(prop.activeSelf(), c.showing) << c.what;
        EXPECT_EQ(items->IsMove, c.showing) << c.what;
        EXPECT_EQ(items->Shows, c.shows) << c.what;
    }
}

TEST(MoveItemsTest, ThePropGoesAfterItsTimeAndAnEarlyEndCancelsTheTimer) {
    eng::test::GameHarness h;
    RegisterGameComponents();
    eng::GameObject& prop = *h.Create("Prop");
    prop.SetActive(false);
    auto* items = h.Create("Items")->AddComponent<MoveItems>();
    items->ChildItem = &prop;
    items->MoveTime = 2;
    h.Step();
    items->OnMoveComplete(4);
    h.RunFor(1.9f);
    EXPECT_TRUE(prop.activeSelf());
    h.RunFor(0.2f);
    EXPECT_FALSE(prop.activeSelf());
    EXPECT_FALSE(items->IsMove);
    // Shown again, taken away early, shown once more: the first timer no longer hides it.
    items->OnMoveComplete(4);
    h.RunFor(1);
    items->OnMoveComplete(-1);
    items->OnMoveComplete(4);
    h.RunFor(1.5f);
    EXPECT_TRUE(prop.activeSelf());
}

}  // namespace
}  // namespace cat::test
