#include <functional>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace eng {
namespace {

using test::PhysicsFixture;

// Writes what it hears, as "enter Ball", "stay Ball", "exit Ball"; a hook may act on a call.
class Listener : public Behaviour {
    PAW_COMPONENT(Listener)
    std::vector<std::string> heard;
    std::function<void(const std::string&, Collider&)> onHeard;

    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(Collision& c) override { Note("hit", *c.collider); lastCollision = c; }
    void OnCollisionStay(Collision& c) override { Note("touch", *c.collider); }
    void OnCollisionExit(Collision& c) override { Note("part", *c.collider); }
    Collision lastCollision;

    int Count(const std::string& what) const {
        int n = 0;
        for (auto& h : heard) n += h == what;
        return n;
    }

private:
    void Note(const std::string& what, Collider& other) {
        heard.push_back(what + " " + other.gameObject().name());
        if (onHeard) onHeard(what, other);
    }
};

// A trigger zone at the origin and a kinematic ball beside it that the test moves in and out.
class TriggerTest : public PhysicsFixture {
protected:
    TriggerTest() {
        zone = Box("Zone", Vector3::zero(), {2, 2, 2});
        zone->GetComponent<Collider>()->isTrigger = true;
        zoneEars = zone->AddComponent<Listener>();
        ball = Ball("Ball", {5, 0, 0});
        ball->GetComponent<Rigidbody>()->isKinematic = true;
        ballEars = ball->AddComponent<Listener>();
        h.Step();
    }
    void MoveBallIn() { ball->transform().position(Vector3::zero()); }
    void MoveBallOut() { ball->transform().position({5, 0, 0}); }
    GameObject* zone;
    GameObject* ball;
    Listener* zoneEars;
    Listener* ballEars;
};

TEST_F(TriggerTest, EnterStayExitReachBothSidesAfterTheStep) {
    MoveBallIn();
    EXPECT_TRUE(zoneEars->heard.empty());  // nothing until the next fixed step
    h.Step(3);
    EXPECT_EQ(zoneEars->Count("enter Ball"), 1);
    EXPECT_EQ(ballEars->Count("enter Zone"), 1);
    EXPECT_GE(zoneEars->Count("stay Ball"), 1);
    MoveBallOut();
    h.Step(2);
    EXPECT_EQ(zoneEars->heard.back(), "exit Ball");
    EXPECT_EQ(ballEars->heard.back(), "exit Zone");
    EXPECT_EQ(zoneEars->Count("exit Ball"), 1);
}

TEST_F(TriggerTest, DeactivatingInsideEndsThePairAndReactivatingBeginsItAgain) {
    MoveBallIn();
    h.Step(2);
    ball->SetActive(false);
    h.Step(2);
    EXPECT_EQ(zoneEars->heard.back(), "exit Ball");
    EXPECT_EQ(ballEars->Count("exit Zone"), 0);  // an inactive object hears nothing
    int stays = zoneEars->Count("stay Ball");
    h.Step(3);
    EXPECT_EQ(zoneEars->Count("stay Ball"), stays);
    ball->SetActive(true);
    h.Step(2);
    EXPECT_EQ(zoneEars->Count("enter Ball"), 2);
    ball->GetComponent<Collider>()->enabled(false);  // switching the collider off does the same
    h.Step(2);
    EXPECT_EQ(zoneEars->Count("exit Ball"), 2);
}

TEST_F(TriggerTest, DestroyedInsideTheZoneIsAnExitForTheOtherSide) {
    MoveBallIn();
    h.Step(2);
    GameObject::Destroy(ball);
    h.Step(3);
    EXPECT_EQ(zoneEars->heard.back(), "exit Ball");
    EXPECT_EQ(zoneEars->Count("exit Ball"), 1);
}

// Each case in its own world: what a callback does to either side during delivery.
class DeliveryTest : public TriggerTest, public ::testing::WithParamInterface<int> {};

TEST_P(DeliveryTest, ActsOfCallbacksDuringDeliveryAreSafe) {
    Ref<GameObject> ballRef = ball, zoneRef = zone;
    Ref<Listener> ballListener = ballEars;
    zoneEars->onHeard = [&](const std::string& what, Collider&) {
        if (what != "enter") return;
        switch (GetParam()) {
            case 0: GameObject::Destroy(ball); break;
            case 1: h.app().DestroyImmediate(ball); break;
            case 2: ball->SetActive(false); break;
            case 3: h.app().DestroyImmediate(zone); break;
        }
    };
    MoveBallIn();
    h.Step(4);
    switch (GetParam()) {
        case 0:  // destroyed at the end of the frame: the zone hears it leave
            EXPECT_FALSE(ballRef);
            EXPECT_EQ(zoneEars->heard.back(), "exit Ball");
            break;
        case 1:  // gone at once: the ball hears no enter, the zone its exit
            EXPECT_FALSE(ballRef);
            EXPECT_EQ(zoneEars->heard, (std::vector<std::string>{"enter Ball", "exit Ball"}));
            break;
        case 2:  // deactivated: no enter for the ball, an exit for the zone at the next step
            EXPECT_TRUE(ballListener->heard.empty());
            EXPECT_EQ(zoneEars->heard, (std::vector<std::string>{"enter Ball", "exit Ball"}));
            break;
        case 3:  // the zone went at once: the ball hears its exit, never its enter
            EXPECT_FALSE(zoneRef);
            EXPECT_EQ(ballListener->heard, (std::vector<std::string>{"exit Zone"}));
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Acts, DeliveryTest, ::testing::Values(0, 1, 2, 3));

TEST_F(TriggerTest, ATriggerCarriedByABodyMeetsWhatTheBodyPasses) {
    GameObject* post = Box("Post", {20, 0, 5});
    auto* postEars = post->AddComponent<Listener>();
    GameObject* sensor = Ball("Sensor", {20, 0, 0}, 0.3f);
    auto* body = sensor->GetComponent<Rigidbody>();
    body->useGravity = false;
    sensor->GetComponent<Collider>()->isTrigger = true;
    body->velocity({0, 0, 5});
    h.RunFor(1.0f);  // at z 5, inside the post
    ASSERT_FALSE(postEars->heard.empty());
    EXPECT_EQ(postEars->heard.front(), "enter Sensor");
    h.RunFor(1.0f);  // through it (a trigger does not block) and out again
    EXPECT_GT(sensor->transform().position().z, 9);
    EXPECT_EQ(postEars->heard.back(), "exit Sensor");
}

TEST_F(TriggerTest, StaticTriggersIgnoreStaticColliders) {
    Box("Wall", Vector3::zero(), {1, 1, 1});  // overlaps the zone, neither moves
    h.Step(3);
    EXPECT_TRUE(zoneEars->heard.empty());
}

TEST_F(TriggerTest, AFallingBodyHitsTheFloorWithContactsAndVelocity) {
    GameObject* floor = Box("Floor", {0, -5, 0}, {10, 1, 10});
    auto* floorEars = floor->AddComponent<Listener>();
    GameObject* rock = Ball("Rock", {0, -3, 0});
    auto* rockEars = rock->AddComponent<Listener>();
    h.RunFor(1.5f);
    ASSERT_EQ(rockEars->Count("hit Floor"), 1);
    EXPECT_EQ(floorEars->Count("hit Rock"), 1);
    const Collision& c = rockEars->lastCollision;
    ASSERT_GE(c.contactCount(), 1);
    EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-2f);  // from the floor towards the rock
    EXPECT_NEAR(c.GetContact(0).point.y, -4.5f, 0.05f);
    EXPECT_GT(c.relativeVelocity.y, 3.0f);  // the floor comes up at it
    EXPECT_NEAR(rock->transform().position().y, -4.0f, 0.05f);
    // Resting (asleep, too) it keeps touching, step after step.
    h.RunFor(3.0f);
    EXPECT_TRUE(rock->GetComponent<Rigidbody>()->IsSleeping());
    int touches = rockEars->Count("touch Floor");
    h.RunFor(0.5f);
    EXPECT_EQ(rockEars->Count("touch Floor"), touches + 25);
    rock->GetComponent<Rigidbody>()->velocity({0, 6, 0});
    h.RunFor(0.2f);
    EXPECT_EQ(rockEars->Count("part Floor"), 1);
}

}  // namespace
}  // namespace eng
