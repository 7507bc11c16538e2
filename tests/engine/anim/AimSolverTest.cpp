#include <gtest/gtest.h>

#include "engine/anim/AimSolver.h"
#include "engine/scene/GameObject.h"
#include "tests/support/GameHarness.h"

namespace eng {
namespace {

// Poses the head every frame before the solver runs, as an animator would: a slow nod.
class Nodder : public Behaviour {
    PAW_COMPONENT(Nodder)
    Ref<Transform> head;
    float pitch = 10;
    void Update() override { head->localRotation(Quaternion::Euler(pitch, 0, 0)); }
};

class AimSolverTest : public ::testing::Test {
protected:
    AimSolverTest() {
        cat = GameObject::Create("Cat");
        head = GameObject::Create("Head");
        head->transform().SetParent(&cat->transform());
        head->transform().localPosition({0, 1, 0});
        ball = GameObject::Create("Ball");
        solver = cat->AddComponent<AimSolver>();
        solver->bone = &head->transform();
        solver->target = &ball->transform();
        solver->smoothTime = 0.1f;
    }
    float AngleToBall() const {
        return Vector3::Angle(head->transform().forward(), ball->transform().position() - head->transform().position());
    }
    float TurnFromRest() const { return Quaternion::Angle(head->transform().localRotation(), Quaternion::identity()); }

    test::GameHarness h;
    GameObject* cat = nullptr;
    GameObject* head = nullptr;
    GameObject* ball = nullptr;
    AimSolver* solver = nullptr;
};

TEST_F(AimSolverTest, TheHeadTurnsTowardsTheTargetWithinItsLimitEasedIn) {
    ball->transform().position({3, 1, 3});  // 45 degrees to the right
    h.Step();
    float first = TurnFromRest();
    EXPECT_GT(first, 0.5f);
    EXPECT_LT(first, 30.0f) << "eased in, not snapped";
    h.RunFor(1);
    EXPECT_LT(AngleToBall(), 0.5f) << "settled on the ball";
    EXPECT_NEAR(TurnFromRest(), 45.0f, 0.5f) << "an unanimated head does not pile turns up";
    EXPECT_FLOAT_EQ(solver->currentWeight(), 1.0f);

    ball->transform().position({3, 1, -3});  // 135 degrees round
    solver->maxAngle = 60;
    h.RunFor(1);
    EXPECT_NEAR(TurnFromRest(), 60.0f, 0.5f) << "held at the limit";

    solver->maxAngle = 180;
    ball->transform().position({3, 1, 3});
    solver->weight = 0.5f;
    h.RunFor(1);
    EXPECT_NEAR(TurnFromRest(), 22.5f, 0.5f) << "half the turn at half the weight";
}

TEST_F(AimSolverTest, SwitchingOffHandsTheBoneBackAndLosingTheTargetFadesOut) {
    ball->transform().position({-3, 1, 3});
    h.RunFor(1);
    EXPECT_NEAR(TurnFromRest(), 45.0f, 0.5f);
    solver->enabled(false);
    EXPECT_NEAR(TurnFromRest(), 0.0f, 1e-3f) << "back to its own pose at once";
    h.Step(3);
    EXPECT_NEAR(TurnFromRest(), 0.0f, 1e-3f);

    solver->enabled(true);
    h.Step();
    EXPECT_LT(TurnFromRest(), 30.0f) << "switched on again it eases in";
    h.RunFor(1);
    solver->target = nullptr;
    h.Step(2);
    EXPECT_GT(solver->currentWeight(), 0.0f);
    EXPECT_LT(solver->currentWeight(), 1.0f) << "fading out";
    h.RunFor(0.2f);
    EXPECT_EQ(solver->currentWeight(), 0.0f);
    EXPECT_NEAR(TurnFromRest(), 0.0f, 1e-3f);
}

TEST_F(AimSolverTest, ItTurnsOnTopOfTheAnimatedPose) {
    auto* nod = cat->AddComponent<Nodder>();
    nod->head = &head->transform();
    ball->transform().position({0, 1, 5});  // straight ahead, but the animation tilts the head down 10 degrees
    h.RunFor(1);
    EXPECT_LT(AngleToBall(), 0.5f) << "the solver takes the animated tilt out";
    nod->pitch = 30;
    h.RunFor(1);
    EXPECT_LT(AngleToBall(), 0.5f) << "and follows a new animated pose";
}

}  // namespace
}  // namespace eng
