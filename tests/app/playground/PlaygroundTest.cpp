// The playground's own components: the zone's lamp follows what is inside it, and the stick
// rolls a ball the way the camera looks.
#include <gtest/gtest.h>

#include "app/ProgramSetup.h"
#include "app/playground/BallDropper.h"
#include "app/playground/StickPusher.h"
#include "app/playground/TriggerLamp.h"
#include "engine/input/InputService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/GameHarness.h"

namespace app {
namespace {

// Builds a trigger zone with a lamp from bare parts, centred at height 1, so the tests need no
// scene file.
class Playground : public ::testing::Test {
protected:
    Playground() {
        ProgramSetup::RegisterEverything();
        zone = h.Create("Zone");
        zone->transform().position({0, 1, 0});
        zone->AddComponent<eng::BoxCollider>()->isTrigger = true;
        zone->AddComponent<eng::MeshFilter>();
        zone->AddComponent<eng::MeshRenderer>();
        lamp = zone->AddComponent<TriggerLamp>();
    }
    // Makes a ball of radius 0.25 with a body. The lamp tests switch gravity off so that a ball
    // stays where it is put and cannot drop out of the zone.
    eng::GameObject* Ball(const char* name, eng::Vector3 at, bool gravity) {
        eng::GameObject* ball = h.Create(name);
        ball->transform().position(at);
        ball->AddComponent<eng::SphereCollider>()->radius = 0.25f;
        ball->AddComponent<eng::Rigidbody>()->useGravity = gravity;
        return ball;
    }
    // Reads the colour from the renderer's material, so the tests check what is drawn and not only
    // what the lamp says of itself.
    eng::Color LampColour() { return lamp->lamp->material()->color; }

    eng::test::GameHarness h;
    eng::GameObject* zone = nullptr;
    TriggerLamp* lamp = nullptr;
};

TEST_F(Playground, TheLampIsLitWhileSomethingIsInsideAndCountsEachLighting) {
    h.Step();
    EXPECT_FALSE(lamp->lit());
    EXPECT_EQ(LampColour(), lamp->idleColor);

    eng::GameObject* a = Ball("A", {0, 1, 0}, false);
    // The centres are 0.2 apart, less than the two radii together (0.5), so the balls start out
    // overlapping; they must still be counted as two.
    eng::GameObject* b = Ball("B", {0.2f, 1, 0}, false);
    h.Step(3);
    EXPECT_EQ(lamp->inside, 2);
    EXPECT_TRUE(lamp->lit());
    EXPECT_EQ(LampColour(), lamp->litColor);

    a->transform().position({5, 1, 0});  // one leaves: still lit
    // The body is moved along with the transform so that physics and scene agree on the new place.
    a->GetComponent<eng::Rigidbody>()->position({5, 1, 0});
    h.Step(3);
    EXPECT_EQ(lamp->inside, 1);
    EXPECT_TRUE(lamp->lit());

    eng::Object::Destroy(b);  // the last one goes while inside
    h.Step(3);
    // The destroyed ball never moved out of the zone, yet it must leave the count, or the lamp
    // would stay lit for good.
    EXPECT_EQ(lamp->inside, 0);
    EXPECT_FALSE(lamp->lit());
    EXPECT_EQ(LampColour(), lamp->idleColor);

    eng::GameObject* c = Ball("C", {0, 1, 0}, false);
    h.Step(3);
    c->SetActive(false);  // switched off inside
    h.Step(3);
    EXPECT_FALSE(lamp->lit());
    // A and B make one lighting between them, since B came in while the lamp was on or coming on
    // together with A. C enters after the count fell to 0 and makes the second.
    EXPECT_EQ(lamp->timesLit, 2);
}

TEST(StickPusherDirection, UpIsAwayFromTheCameraAlongTheFloor) {
    ProgramSetup::RegisterEverything();
    eng::test::GameHarness h;
    eng::GameObject* camera = h.Create("Camera");
    // PushDirection is given only the stick, so it has to find the camera itself; the tag makes
    // this one the main camera.
    camera->tag("MainCamera");
    camera->AddComponent<eng::Camera>();
    struct Case {
        float pitch, yaw;
        eng::Vector2 stick;
        eng::Vector3 push;
    };
    // The pitch must not shorten the push: at 45 degrees the view direction has only about 0.71
    // along z, yet a full stick gives 1. Yaw turns it: at 90 the camera's right is -z, so stick
    // left gives +z. At 180 forward is -z, and half a stick down gives +0.5 along z, which shows
    // that the stick's strength is kept.
    const Case cases[] = {
        {45, 0, {0, 1}, {0, 0, 1}},    // looking down at the floor: up is still straight ahead
        {45, 0, {1, 0}, {1, 0, 0}},
        {30, 90, {0, 1}, {1, 0, 0}},   // turned right: up goes along +x
        {30, 90, {-1, 0}, {0, 0, 1}},
        {0, 180, {0, -0.5f}, {0, 0, 0.5f}},
    };
    for (const Case& c : cases) {
        camera->transform().rotation(eng::Quaternion::Euler(c.pitch, c.yaw, 0));
        eng::Vector3 push = StickPusher::PushDirection(c.stick);
        EXPECT_NEAR(push.x, c.push.x, 1e-5f) << c.pitch << ", " << c.yaw;
        // The height is held to 0 whatever the pitch, so looking down never presses the ball into
        // the floor.
        EXPECT_NEAR(push.y, 0.0f, 1e-5f) << c.pitch << ", " << c.yaw;
        EXPECT_NEAR(push.z, c.push.z, 1e-5f) << c.pitch << ", " << c.yaw;
    }
}

TEST(StickPusherRun, TheStickRollsTheBallAndStopsAddingSpeedAtTheLimit) {
    ProgramSetup::RegisterEverything();
    eng::test::GameHarness h;
    eng::GameObject* ball = h.Create("Ball");
    ball->AddComponent<eng::SphereCollider>();
    auto* body = ball->AddComponent<eng::Rigidbody>();
    // There is no floor in this test, so gravity would make the ball fall away.
    body->useGravity = false;
    auto* pusher = ball->AddComponent<StickPusher>();
    pusher->maxSpeed = 2;
    h.app().Service<eng::InputService>().SetGamepadStick({0, 1});  // no camera: up is +z
    h.RunFor(3);
    EXPECT_GT(ball->transform().position().z, 2.0f);
    // The margin of 0.3 allows the speed to settle a little above or below maxSpeed.
    EXPECT_NEAR(body->velocity().z, 2.0f, 0.3f) << "held near the limit";
    h.app().Service<eng::InputService>().SetGamepadStick({});
    // Taken after the stick is let go and compared a second later: the ball should coast, neither
    // pushed on nor braked by more than 0.05.
    float speed = body->velocity().z;
    h.RunFor(1);
    EXPECT_NEAR(body->velocity().z, speed, 0.05f) << "no push without the stick";
}

// A ball that was falling when it went back to the pool comes out again at rest, where it is
// dropped, and goes back by itself after its lifetime.
TEST(BallDropperRun, APooledBallIsDroppedAgainAtRestAndGoesBackAfterItsLifetime) {
    ProgramSetup::RegisterEverything();
    eng::test::GameHarness h;
    eng::GameObject* ball = h.Create("DropBall");
    ball->AddComponent<eng::SphereCollider>();
    ball->AddComponent<eng::Rigidbody>();
    // This ball is only the template for the copies, so it is switched off and takes no part in
    // the scene.
    ball->SetActive(false);
    auto* pool = h.Create("Drops")->AddComponent<eng::SpawnPool>();
    pool->poolName = "Drops";
    eng::GameObject* point = h.Create("DropPoint");
    point->transform().position({0, 10, 0});
    auto* dropper = point->AddComponent<BallDropper>();
    dropper->prefab = ball;
    // With no spread the ball appears exactly at the drop point, which lets the height be checked
    // below.
    dropper->spread = 0;
    dropper->lifetime = 1;

    eng::GameObject* first = dropper->Drop();
    ASSERT_NE(first, nullptr);
    h.RunFor(0.5f);
    // An assertion that stops the test, because finding the ball at rest later proves nothing
    // unless it was moving before.
    ASSERT_LT(first->GetComponent<eng::Rigidbody>()->velocity().y, -2.0f) << "falling";
    // 0.5 and 0.6 make 1.1 seconds, just past the lifetime of 1.
    h.RunFor(0.6f);
    EXPECT_FALSE(first->activeSelf()) << "back in the pool after its lifetime";

    eng::GameObject* again = dropper->Drop();
    EXPECT_EQ(again, first) << "the pool's copy is handed out again";
    // Checked before the next step, so the zero speed comes from the drop itself and not from the
    // physics.
    EXPECT_EQ(again->GetComponent<eng::Rigidbody>()->velocity(), eng::Vector3::zero());
    h.Step();
    // The margin of 0.1 leaves room for the little the ball falls in that one step.
    EXPECT_NEAR(again->transform().position().y, 10.0f, 0.1f) << "dropped from the point, not where it was";
    EXPECT_EQ(dropper->dropped, 2);
}

}  // namespace
}  // namespace app
