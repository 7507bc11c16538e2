// FollowTarget pins its object to the target's position on each physics step, not its rotation.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/movement/FollowTarget.h"
#include "game/movement/MovementComponents.h"
#include "tests/support/GameHarness.h"

namespace cat::test {
namespace {

TEST(FollowTarget, KeepsUpWithTheTargetsPositionButKeepsItsOwnRotation) {
    eng::test::GameHarness h;
    RegisterMovementComponents();
    auto* cat = h.Create("Cat");
    auto* rig = h.Create("Rig");
    // The rig is tilted about x and the cat is later turned about y, so a copied rotation would
    // show on both axes: x would lose its 20 degrees and y would become 90.
    rig->transform().localEulerAngles(eng::Vector3{20, 0, 0});
    auto* follow = rig->AddComponent<FollowTarget>();
    follow->Target = &cat->transform();
    // Lets the component start before the cat moves; it has by then stored its own transform in
    // Trans.
    h.Step();
    cat->transform().position(eng::Vector3{1, 0, 2});
    cat->transform().Rotate(eng::Vector3{0, 90, 0});
    h.Step();
    EXPECT_EQ(follow->Trans.get(), &rig->transform());
    EXPECT_EQ(rig->transform().position(), (eng::Vector3{1, 0, 2}));
    EXPECT_NEAR(rig->transform().localEulerAngles().x, 20, 1e-3);
    EXPECT_NEAR(rig->transform().localEulerAngles().y, 0, 1e-3);

    follow->Target = nullptr;
    // The cat moves on after the target is cleared, so a rig still following it would be seen to
    // leave its old place.
    cat->transform().position(eng::Vector3{5, 0, 5});
    h.Step();
    EXPECT_EQ(rig->transform().position(), (eng::Vector3{1, 0, 2})) << "without a target it stays";
}

}  // namespace
}  // namespace cat::test
