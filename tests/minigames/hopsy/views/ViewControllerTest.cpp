// A panel's subscriptions last from its showing to its hiding: every way of hiding it ends them,
// and a panel shown twice without a hide in between listens once.
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "minigames/hopsy/views/ViewController.h"
#include "tests/support/GameHarness.h"

namespace Tidewell::test {
namespace {

eng::Event<> g_changed;

class ListeningPanel : public ViewController {
    PAW_COMPONENT(ListeningPanel)
    int heard = 0;

protected:
    void OnShow() override { WhileShown(g_changed.Connect([this] { ++heard; })); }
};

class ViewControllerTest : public ::testing::Test {
protected:
    ViewControllerTest() {
        g_changed.Clear();
        g_changed.Subscribe([] {});  // a handler of someone else's, which stays
    }
    eng::test::GameHarness h;
    size_t Listeners() const { return g_changed.Count() - 1; }
};

TEST_F(ViewControllerTest, APanelListensFromItsShowingToItsHiding) {
    eng::GameObject* go = eng::GameObject::Create("panel");
    auto* panel = go->AddComponent<ListeningPanel>();
    EXPECT_EQ(Listeners(), 0u) << "active but not shown yet";
    panel->Show();
    panel->Show();  // shown again without a hide
    g_changed.Raise();
    EXPECT_EQ(panel->heard, 1) << "a second showing replaces the first";

    go->SetActive(false);
    g_changed.Raise();
    EXPECT_EQ(panel->heard, 1) << "hidden";
    go->SetActive(true);
    EXPECT_EQ(Listeners(), 0u) << "activated again, but not shown";
    panel->Show();
    EXPECT_EQ(Listeners(), 1u);

    panel->enabled(false);
    EXPECT_EQ(Listeners(), 0u) << "the view disabled";
    panel->enabled(true);
    panel->Show();
    EXPECT_EQ(Listeners(), 1u) << "shown after a disable: the hide hook is armed again";

    eng::Object::Destroy(go);
    h.Step();
    EXPECT_EQ(Listeners(), 0u) << "destroyed";
    g_changed.Raise();
}

TEST_F(ViewControllerTest, APanelDestroyedWhileHiddenLeavesNothingBehind) {
    eng::GameObject* go = eng::GameObject::Create("panel");
    auto* panel = go->AddComponent<ListeningPanel>();
    panel->Show();
    go->SetActive(false);
    panel->Show();  // shown while its object is inactive: ends on the next hide or with the panel
    eng::Object::Destroy(go);
    h.Step();
    EXPECT_EQ(Listeners(), 0u);
    g_changed.Raise();
}

}  // namespace
}  // namespace Tidewell::test
