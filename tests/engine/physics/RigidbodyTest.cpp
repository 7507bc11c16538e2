/*
 * Pushes, drags, locks and teleports bodies, then compares their motion with simple mechanics.
 * Frames and physics steps are separate clocks: pushes wait for the next fixed step, and a frame
 * may contain none. Tests therefore either wait for one fixed step or run for a stretch of game
 * time with a tolerance. The pose on the transform and the one on the body are also distinct, and
 * they differ while a body is interpolated.
 */
#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/App.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace eng {
namespace {

using test::PhysicsFixture;

// A free body far from everything, without gravity, so that only the push moves it.
class RigidbodyTest : public PhysicsFixture {
protected:
    // Each body starts at the same spot, so a test with several must move or destroy the earlier
    // ones before they can touch. The settings are changed before any step runs, so the body never
    // moves with the defaults.
    Rigidbody* FreeBody(float mass = 2) {
        GameObject* go = Ball("Body", {0, 10, 0});
        auto* body = go->GetComponent<Rigidbody>();
        body->useGravity = false;
        body->mass = mass;
        body->angularDrag = 0;
        return body;
    }
    // Runs frames until the step counter changes, because a single frame may pass without a fixed
    // step. Do not call it while the time scale is 0: the counter stands still then and the loop
    // would not end.
    void OneFixedStep() {
        int64_t steps = h.app().time().fixedStepCount;
        while (h.app().time().fixedStepCount == steps) h.Step();
    }
};

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsTheirUnitsSay) {
    // At 50 steps a second this is 0.02, so a push of 10 on 2 kg gives 0.1 as a force, 0.2 as an
    // acceleration, 5 as an impulse and 10 as a velocity change.
    const float dt = Time::fixedDeltaTime();
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step from a push of 10 on a 2 kg body
    } cases[] = {
        {ForceMode::Force, 10 / 2.0f * dt},
        {ForceMode::Acceleration, 10 * dt},
        {ForceMode::Impulse, 10 / 2.0f},
        {ForceMode::VelocityChange, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody* body = FreeBody();
        h.Step();
        body->AddForce({10, 0, 0}, c.mode);
        EXPECT_EQ(body->velocity().x, 0.0f);  // pushes act at the next step
        OneFixedStep();
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-3f);
        // The next case creates its body at the same place, so this one has to be gone by then.
        GameObject::Destroy(&body->gameObject());
        h.Step();
    }
}

TEST_F(RigidbodyTest, GravityDragLocksAndExplosions) {
    Rigidbody* falling = FreeBody();
    falling->useGravity = true;
    h.RunFor(1.0f);
    // One step of gravity adds about 0.196 to the speed, so the tolerance of 0.2 leaves room for
    // being a step early or late.
    EXPECT_NEAR(falling->velocity().y, -9.81f, 0.2f);
    EXPECT_NEAR(falling->transform().position().y, 10 - 0.5f * 9.81f, 0.2f);

    Rigidbody* dragged = FreeBody();
    dragged->transform().position({10, 10, 0});
    dragged->drag = 5;
    dragged->velocity({4, 0, 0});
    h.RunFor(1.0f);
    // Decay at a rate of 5 per second leaves about 4 times e^-5, or 0.027, after one second.
    EXPECT_LT(dragged->velocity().x, 0.05f);

    Rigidbody* locked = FreeBody();
    locked->transform().position({-10, 10, 0});
    locked->constraints = RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation;
    locked->AddForce({5, 5, 0}, ForceMode::VelocityChange);
    locked->AddTorque({0, 3, 0}, ForceMode::VelocityChange);
    h.RunFor(0.5f);
    EXPECT_NEAR(locked->transform().position().x, -10, 1e-3f);
    // Only x is locked, so at a speed of 5 the body rises about 2.5 in half a second.
    EXPECT_GT(locked->transform().position().y, 11);
    EXPECT_NEAR(locked->angularVelocity().magnitude(), 0, 1e-4f);

    Rigidbody* blown = FreeBody(1);
    blown->transform().position({0, 30, 0});
    // The push fades linearly with distance: 1 away in a radius of 5 leaves 0.8 of the impulse of
    // 10, which is a speed of 8 for 1 kg. The other body is 41 away and must stay exactly at rest.
    blown->AddExplosionForce(10, {0, 30, -1}, 5, 0, ForceMode::Impulse);
    Rigidbody* outOfReach = FreeBody(1);
    outOfReach->transform().position({0, 30, 40});
    outOfReach->AddExplosionForce(10, {0, 30, -1}, 5, 0, ForceMode::Impulse);
    OneFixedStep();
    EXPECT_NEAR(blown->velocity().z, 10 * (1 - 1 / 5.0f), 1e-2f);
    EXPECT_EQ(outOfReach->velocity(), Vector3::zero());
}

TEST_F(RigidbodyTest, KinematicBodiesPushAndAreNotPushed) {
    GameObject* paddle = Box("Paddle", {0, 0, 0}, {1, 1, 1});
    auto* kinematic = paddle->AddComponent<Rigidbody>();
    kinematic->isKinematic = true;
    Rigidbody* ball = FreeBody(1);
    // The paddle's face is at 0.5 and the ball's near side at 0.7, so they start 0.2 apart and the
    // paddle has to travel before it touches.
    ball->transform().position({1.2f, 0, 0});
    h.Step();
    for (int i = 0; i < 30; ++i) {
        // A step follows each call so that the next target builds on the position reached. Thirty
        // moves of 0.05 make the 1.5 checked below.
        kinematic->MovePosition(kinematic->position() + Vector3(0.05f, 0, 0));
        OneFixedStep();
    }
    EXPECT_NEAR(paddle->transform().position().x, 1.5f, 1e-3f);
    // The paddle ends with its face at x 2, so the ball's centre must be beyond that.
    EXPECT_GT(ball->transform().position().x, 2.0f);  // shoved ahead
    EXPECT_NEAR(kinematic->velocity().x, 0.05f / Time::fixedDeltaTime(), 1e-2f);
    // Even a large impulse must leave a kinematic body where it is.
    kinematic->AddForce({100, 0, 0}, ForceMode::Impulse);
    OneFixedStep();
    EXPECT_NEAR(paddle->transform().position().x, 1.5f, 1e-3f);
}

TEST_F(RigidbodyTest, DensityAndSleep) {
    GameObject* crate = Box("Crate", {30, 50, 0}, {2, 1, 1});
    auto* body = crate->AddComponent<Rigidbody>();
    body->SetDensity(2.75f);
    // The box has a volume of 2 x 1 x 1, and 2 times 2.75 is 5.5.
    EXPECT_NEAR(body->mass, 5.5f, 1e-4f);
    Box("Ground", {0, 0, 0}, {20, 1, 20});
    // The ground's top is at 0.5 and the ball's radius is 0.5, so it starts just touching and can
    // settle within the four seconds.
    GameObject* rest = Ball("Rest", {0, 1.0f, 0});
    h.RunFor(4.0f);
    EXPECT_TRUE(rest->GetComponent<Rigidbody>()->IsSleeping());
    rest->GetComponent<Rigidbody>()->AddForce({0, 3, 0}, ForceMode::VelocityChange);
    OneFixedStep();
    EXPECT_FALSE(rest->GetComponent<Rigidbody>()->IsSleeping());
    EXPECT_GT(rest->GetComponent<Rigidbody>()->velocity().y, 2.0f);
}

TEST_F(RigidbodyTest, TimeScaleZeroStopsTheStepAndItsContacts) {
    Rigidbody* falling = FreeBody();
    falling->useGravity = true;
    h.RunFor(0.5f);
    float y = falling->transform().position().y;
    int64_t steps = h.app().time().fixedStepCount;
    Time::timeScale(0);
    // Given while time stands still, this push must be kept until steps resume. At 100 it far
    // outweighs the speed gained in half a second of falling, so the body then rises above y.
    falling->AddForce({0, 100, 0}, ForceMode::VelocityChange);
    h.RunFor(1.0f);
    EXPECT_EQ(h.app().time().fixedStepCount, steps);
    EXPECT_EQ(falling->transform().position().y, y);
    Time::timeScale(1);
    h.RunFor(0.1f);
    EXPECT_GT(falling->transform().position().y, y);  // the push waited for the step
}

TEST_F(RigidbodyTest, InterpolatedBodiesAreDrawnBetweenTheirLastTwoSteps) {
    // 100 Hz frames over 50 Hz steps: every other frame falls between two steps.
    Rigidbody* body = FreeBody();
    body->interpolation = RigidbodyInterpolation::Interpolate;
    body->velocity({1, 0, 0});
    for (int i = 0; i < 4; ++i) h.app().Step(0.01f);  // two steps: it has a previous pose
    std::vector<float> drawn, stepped;
    for (int i = 0; i < 12; ++i) {
        h.app().Step(0.01f);
        // The transform holds the pose that is drawn and the body holds the pose of the latest
        // step; the checks below compare the two.
        drawn.push_back(body->transform().position().x);
        stepped.push_back(body->position().x);
    }
    for (size_t i = 1; i < drawn.size(); ++i) {
        EXPECT_GT(drawn[i], drawn[i - 1]) << "frame " << i;  // moves every frame, never stands
        EXPECT_LE(drawn[i], stepped[i] + 1e-5f);             // never ahead of the physics
    }
    Rigidbody* plain = FreeBody();
    plain->transform().position({0, -10, 0});
    plain->velocity({1, 0, 0});
    float before = plain->transform().position().x;
    // Two frames of 10 ms cover one 20 ms step, so the plain body moves, and without interpolation
    // its transform equals its physics position.
    h.app().Step(0.01f);
    h.app().Step(0.01f);
    EXPECT_EQ(plain->transform().position().x, plain->position().x);
    EXPECT_GT(plain->transform().position().x, before);
}

TEST_F(RigidbodyTest, TheGameMovingABodyTeleportsIt) {
    Rigidbody* body = FreeBody();
    body->velocity({1, 0, 0});
    h.Step(3);
    body->transform().position({100, 0, 0});
    h.Step(3);
    // Three frames at speed 1 cover 0.05. The tolerance is wider than the 0.02 travelled in one
    // step, because frames and steps do not line up.
    EXPECT_NEAR(body->position().x, 100 + 3 / 60.0f, 0.03f);
    // Setting the position on the body updates the transform at once, before any step, and the
    // velocity survives the jump.
    body->position({-5, 0, 0});
    EXPECT_EQ(body->transform().position(), Vector3(-5, 0, 0));
    h.Step();
    EXPECT_NEAR(body->position().x, -5, 0.03f);
    EXPECT_NEAR(body->velocity().x, 1, 1e-3f);
}

TEST_F(RigidbodyTest, ChildCollidersMoveWithTheBodyAndKeepTheirLayers) {
    GameObject* cat = Box("Cat", {0, 20, 0}, {1, 1, 1});
    cat->AddComponent<Rigidbody>()->useGravity = false;
    GameObject* head = Box("Head", {0, 21, 0}, {0.5f, 0.5f, 0.5f}, 8);
    // Parenting leaves the head where it was in the world, 1 above the cat. It has no body of its
    // own, so its collider belongs to the cat's.
    head->transform().SetParent(&cat->transform());
    h.Step();
    EXPECT_EQ(head->GetComponent<Collider>()->attachedRigidbody(), cat->GetComponent<Rigidbody>());
    cat->GetComponent<Rigidbody>()->velocity({0, 0, 5});
    h.RunFor(1.0f);
    RaycastHit hit;
    // The default mask passes over the head (layer 8); its own mask finds it where it went.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 21, 20), Vector3::back(), hit, 15));
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 21, 20), Vector3::back(), hit, 30, 1 << 8));
    EXPECT_EQ(hit.collider->gameObject().name(), "Head");
    EXPECT_NEAR(hit.point.z, 5 + 0.25f, 0.1f);
    // An animation lifts the head: rays find it where it went, at once.
    cat->GetComponent<Rigidbody>()->velocity(Vector3::zero());
    h.Step();
    // Read after the cat has been stopped and stepped, so the rays below are placed relative to
    // where it now rests.
    Vector3 body = cat->transform().position();
    head->transform().localPosition({0, 3, 0});
    // The head now spans 2.75 to 3.25 above the cat, so a ray at its old height of 1 must miss.
    // The mask keeps the cat's own box, on layer 0, out of both answers.
    EXPECT_FALSE(Physics::Raycast(body + Vector3(0, 1, 5), Vector3::back(), hit, 10, 1 << 8));
    ASSERT_TRUE(Physics::Raycast(body + Vector3(0, 3, 5), Vector3::back(), hit, 10, 1 << 8));
    EXPECT_EQ(hit.collider->gameObject().name(), "Head");
}

}  // namespace
}  // namespace eng
