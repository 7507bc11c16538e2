#include <cmath>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace eng {
namespace {

// A floor whose top is at y 0 and a controller standing on it at the origin, walking to +z.
class CharacterControllerTest : public test::PhysicsFixture {
protected:
    CharacterControllerTest() {
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        GameObject* go = h.Create("Walker");
        controller = go->AddComponent<CharacterController>();
        go->transform().position({0, 1 + controller->skinWidth, 0});
    }
    // A ramp rising towards +z from z = 2 at the given angle.
    void Ramp(float degrees) {
        float a = degrees * 3.14159265f / 180;
        GameObject* ramp = Box("Ramp", Vector3::zero(), {6, 0.2f, 12});
        ramp->transform().rotation(Quaternion::Euler(-degrees, 0, 0));
        ramp->transform().position({0, 6 * std::sin(a) - 0.1f * std::cos(a), 2 + 6 * std::cos(a) + 0.1f * std::sin(a)});
    }
    void Walk(float seconds, const Vector3& speed = {0, 0, 2}) {
        for (float t = 0; t < seconds; t += 1 / 60.0f) {
            controller->SimpleMove(speed);
            h.Step();
        }
    }
    Vector3 Position() const { return controller->transform().position(); }
    CharacterController* controller;
};

TEST_F(CharacterControllerTest, StandsOnTheFloorAndFallsWhereThereIsNone) {
    Walk(0.5f, Vector3::zero());
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(Position().y, 1 + controller->skinWidth, 0.02f);
    controller->transform().position({30, 3, 30});  // beyond the floor's edge
    Walk(0.5f, Vector3::zero());
    EXPECT_FALSE(controller->isGrounded());
    EXPECT_LT(Position().y, 2.0f);
}

struct Climb {
    float size;  // a ramp's angle in degrees, or a ledge's height
    bool climbs;
};
class SlopeTest : public CharacterControllerTest, public ::testing::WithParamInterface<Climb> {};
class LedgeTest : public CharacterControllerTest, public ::testing::WithParamInterface<Climb> {};

TEST_P(SlopeTest, ClimbsSlopesUpToItsLimitAndStopsAtSteeperOnes) {
    Ramp(GetParam().size);
    Walk(3.0f);
    Vector3 p = Position();
    if (GetParam().climbs) {
        EXPECT_GT(p.y, 1.08f + 0.5f);  // well up the ramp
        EXPECT_TRUE(controller->isGrounded());
    } else {
        EXPECT_LT(p.y, 1.08f + 0.35f);  // no higher than a step
        EXPECT_LT(p.z, 2.5f);
        EXPECT_TRUE(HasFlag(controller->collisionFlags(), CollisionFlags::Sides));
    }
}
INSTANTIATE_TEST_SUITE_P(Angles, SlopeTest,
                         ::testing::Values(Climb{20, true}, Climb{35, true}, Climb{60, false}, Climb{75, false}));

TEST_P(LedgeTest, StepsUpLedgesNoHigherThanStepOffset) {
    float height = GetParam().size;
    Box("Ledge", {0, height / 2, 7}, {6, height, 10});
    Walk(2.0f);
    Vector3 p = Position();
    if (GetParam().climbs) {
        EXPECT_GT(p.z, 2.5f);
        // On top of the ledge, within its skin of it.
        EXPECT_GE(p.y, 1 + height - 0.005f);
        EXPECT_LE(p.y, 1 + controller->skinWidth + height + 0.01f);
        EXPECT_TRUE(controller->isGrounded());
    } else {
        EXPECT_LT(p.z, 2.0f);
        EXPECT_NEAR(p.y, 1.08f, 0.03f);
    }
}
INSTANTIATE_TEST_SUITE_P(Heights, LedgeTest,
                         ::testing::Values(Climb{0.1f, true}, Climb{0.25f, true}, Climb{0.4f, false}, Climb{0.8f, false}));

TEST_F(CharacterControllerTest, MoveReportsTheSidesItTouched) {
    Box("Wall", {0, 1, 2}, {6, 4, 1});
    Box("Ceiling", {0, 3.5f, 0}, {6, 1, 6});
    EXPECT_EQ(controller->Move({0, 0, 5}), CollisionFlags::Sides);
    EXPECT_NEAR(Position().z, 1.5f - 0.5f - controller->skinWidth, 0.02f);
    EXPECT_EQ(controller->Move({0, 2, 0}), CollisionFlags::Above);
    EXPECT_EQ(controller->Move({0, -5, 0}), CollisionFlags::Below);
    // Sliding along the wall keeps the motion along it.
    float x = Position().x;
    controller->Move({1, 0, 1});
    EXPECT_NEAR(Position().x, x + 1, 0.02f);
}

}  // namespace
}  // namespace eng
