// The ball in the main room: which hits make the cat react.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/GameComponents.h"
#include "game/toys/MoveBall.h"
#include "tests/support/GameHarness.h"

namespace cat::test {
namespace {

TEST(MoveBallTest, OnlyAFastFreeBallOnSomethingNamedWallMakesTheCatReact) {
    struct Case {
        const char* struck;
        float speed;
        bool kinematic;
        bool withCat;
        int reactions;
    } cases[] = {
        {"WallLeft", 12, false, true, 1},   // hard on a wall
        {"WallLeft", 6, false, true, 0},    // too slow
        {"SofaBlock", 12, false, true, 0},  // not a wall
        {"WallLeft", 12, true, true, 0},    // held or parked: kinematic
        {"WallLeft", 12, false, false, 0},  // no cat in the scene to react
    };
    RegisterGameComponents();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.struck) + " at " + std::to_string(c.speed));
        eng::test::GameHarness h;
        if (c.withCat) h.LoadScene("MainScene");
        eng::GameObject& wall = *h.Create(c.struck);
        wall.transform().position({30, 1, 0});
        wall.transform().localScale({0.4f, 3, 6});
        wall.AddComponent<eng::BoxCollider>();
        eng::GameObject& ball = *h.Create("TestBall");
        ball.transform().position({27, 1, 0});
        ball.transform().localScale({0.3f, 0.3f, 0.3f});
        ball.AddComponent<eng::BoxCollider>();
        auto* body = ball.AddComponent<eng::Rigidbody>();
        body->useGravity = false;
        body->isKinematic = c.kinematic;
        auto* moveBall = ball.AddComponent<MoveBall>();
        h.Step();
        if (c.kinematic) {
            for (int i = 0; i < 40; ++i) {
                body->MovePosition(ball.transform().position() + eng::Vector3(c.speed / 60, 0, 0));
                h.Step();
            }
        } else {
            body->velocity({c.speed, 0, 0});
            h.RunFor(0.7f);
        }
        EXPECT_EQ(moveBall->WallHits, c.reactions);
    }
}

}  // namespace
}  // namespace cat::test
