#include <gtest/gtest.h>

#include "engine/anim/AimSolver.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "game/GameComponents.h"
#include "game/menus/UIOutDoor.h"
#include "game/tasks/StateController.h"
#include "tests/support/GameHarness.h"

namespace cat::test {
namespace {

// The controller of the cat's home, "MainScene", with two props of its own for the actions.
class StateControllerTest : public ::testing::Test {
protected:
    StateControllerTest() {
        RegisterGameComponents();
        h.LoadScene("MainScene");
        controller = StateController::Instance.get();
        if (!controller) return;
        laser = h.Create("Laser prop");
        toy = h.Create("Toy prop");
        controller->Props = {laser, toy};
        laser->SetActive(false);
        toy->SetActive(false);
        aim = h.Create("Aim")->AddComponent<eng::AimSolver>();
        aim->enabled(false);
        controller->AimSet = aim;
        controller->AimTarget = {&laser->transform(), &toy->transform()};
    }
    void SetUp() override { ASSERT_NE(controller, nullptr); }
    int PropID() const { return controller->PropID(); }

    eng::test::GameHarness h;
    StateController* controller = nullptr;
    eng::GameObject* laser = nullptr;
    eng::GameObject* toy = nullptr;
    eng::AimSolver* aim = nullptr;
};

TEST_F(StateControllerTest, RandomTargetsStayInsideTheMoveArea) {
    eng::GameObject* area = h.Create("Area");
    area->transform().position({10, 0, 0});
    area->transform().localScale({4, 1, 6});
    auto* go = h.Create("Controller");
    go->SetActive(false);
    auto* own = go->AddComponent<StateController>();
    own->MoveArea = area;
    go->SetActive(true);
    h.Step();
    for (int i = 0; i < 200; ++i) {
        const eng::Vector3 t = own->GetTarget();
        ASSERT_GE(t.x, 8);
        ASSERT_LE(t.x, 12);
        ASSERT_GE(t.z, -3);
        ASSERT_LE(t.z, 3);
        EXPECT_FLOAT_EQ(t.y, go->transform().position().y);
    }
}

TEST_F(StateControllerTest, PropsAreFoundByNameTheFirstOfTwoWinning) {
    controller->SceneProps = {{"Ball", &laser->transform()}, {"Ball", &toy->transform()}};
    EXPECT_EQ(controller->GetTargetTrans("Ball").get(), &laser->transform());
    EXPECT_FALSE(controller->GetTargetTrans("ball")) << "names compare exactly";
}

TEST_F(StateControllerTest, LeavingWithoutAnActionStillGivesTheMenuBack) {
    ASSERT_TRUE(UIOutDoor::instance);
    UIOutDoor::instance->EnterAction();
    controller->ExitSpecialAction();
    ASSERT_TRUE(UIOutDoor::instance->MainPanel);
    EXPECT_TRUE(UIOutDoor::instance->MainPanel->activeSelf());
    EXPECT_EQ(controller->CurrentAction, "");
    EXPECT_EQ(PropID(), 0);
}

TEST_F(StateControllerTest, ANewActionOverARunningOneLeavesTheFirstCleanly) {
    controller->EnterSpecialAction("Laser");
    EXPECT_EQ(PropID(), 1);
    EXPECT_TRUE(laser->activeSelf());
    EXPECT_TRUE(aim->enabled());
    EXPECT_EQ(aim->target.get(), &laser->transform());
    controller->EnterSpecialAction("CatPlay");
    EXPECT_EQ(PropID(), 2);
    EXPECT_FALSE(laser->activeSelf()) << "the laser's prop is hidden";
    EXPECT_TRUE(toy->activeSelf());
    EXPECT_EQ(aim->target.get(), &toy->transform());
    controller->EnterSpecialAction("Talking");
    EXPECT_EQ(PropID(), 3);
    EXPECT_FALSE(toy->activeSelf());
    EXPECT_FALSE(aim->enabled()) << "no aiming while talking";
    EXPECT_FALSE(UIOutDoor::instance->MainPanel->activeSelf()) << "the menu shows its action layout";
    controller->ExitSpecialAction();
    EXPECT_EQ(PropID(), 0);
    EXPECT_TRUE(UIOutDoor::instance->MainPanel->activeSelf());
}

}  // namespace
}  // namespace cat::test
