#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/nav/NavFixture.h"

namespace eng {
namespace {

// A room with a wall across its middle (open at the +x end) and a one-metre gap along z = 3..4
// that only a jump link crosses.
class NavMeshAgentTest : public test::NavFixture {
protected:
    NavMeshAgentTest() {
        Floor("Floor", {0, -0.1f, -1}, {10, 0.2f, 8});
        Floor("FarFloor", {0, -0.1f, 4.5f}, {10, 0.2f, 1});
        Box("Wall", {-1, 0.5f, 0}, {8, 1, 0.2f}, false);
        surface = Surface();
    }
    NavMeshSurface* surface;
};

TEST_F(NavMeshAgentTest, AnAgentWalksAroundTheWallToItsDestination) {
    NavMeshAgent* agent = Agent("Walker", {-2, 0, -2});
    ASSERT_TRUE(agent->isOnNavMesh());
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_FALSE(agent->hasPath());

    ASSERT_TRUE(agent->SetDestination({-2, 0, 2}));
    EXPECT_TRUE(agent->pathPending());
    EXPECT_EQ(agent->remainingDistance(), std::numeric_limits<float>::infinity());
    h.Step();
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    // Around the wall's open end at x = 3: much longer than the 4 m straight line.
    EXPECT_GT(agent->remainingDistance(), 10.0f);

    bool crossedTheWall = false;
    ASSERT_TRUE(h.RunUntil([&] {
        const Vector3 p = agent->transform().position();
        if (std::fabs(p.z) < 0.2f && p.x < 2.8f) crossedTheWall = true;
        return agent->arrivals() == 1;
    }, 20));
    EXPECT_FALSE(crossedTheWall);
    EXPECT_LT(test::NavFixture::Flat(agent->transform().position(), {-2, 0, 2}), 0.1f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_EQ(agent->state(), NavAgentState::Idle);
}

TEST_F(NavMeshAgentTest, SpeedStoppingDistanceAndTurning) {
    NavMeshAgent* agent = Agent("Walker", {-4, 0, -3});
    agent->speed = 2;
    agent->acceleration = 100;
    agent->stoppingDistance = 1;
    agent->angularSpeed = 90;
    ASSERT_TRUE(agent->SetDestination({4, 0, -3}));
    h.RunFor(1.0f);
    EXPECT_NEAR(agent->velocity().magnitude(), 2.0f, 0.2f);
    EXPECT_NEAR(agent->desiredVelocity().x, 2.0f, 0.2f);
    // Facing starts along +z and turns by at most 90 degrees a second towards +x.
    EXPECT_NEAR(agent->transform().eulerAngles().y, 90.0f, 1.0f);
    ASSERT_TRUE(h.RunUntil([&] { return agent->arrivals() == 1; }, 10));
    EXPECT_NEAR(agent->transform().position().x, 3.0f, 0.15f);  // one metre short

    agent->isStopped(true);
    ASSERT_TRUE(agent->SetDestination({-4, 0, -3}));
    h.RunFor(1.0f);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_LT(agent->velocity().magnitude(), 0.01f);
    EXPECT_EQ(agent->state(), NavAgentState::Stopped);
    agent->isStopped(false);
    h.RunFor(1.0f);
    EXPECT_LT(agent->transform().position().x, 2.0f);
}

TEST_F(NavMeshAgentTest, AJumpLinkIsCrossedOnAnArc) {
    Link({1, 0, 2.6f}, {1, 0, 4.4f});
    surface->gameObject().SetActive(false);
    surface->gameObject().SetActive(true);  // rebaked with the link
    NavMeshAgent* agent = Agent("Jumper", {1, 0, 1});
    agent->jumpHeight = 0.5f;
    ASSERT_TRUE(agent->SetDestination({1, 0, 4.6f}));
    float highest = 0;
    bool seenOnLink = false;
    ASSERT_TRUE(h.RunUntil([&] {
        highest = std::max(highest, agent->transform().position().y);
        seenOnLink = seenOnLink || agent->isOnOffMeshLink();
        return agent->arrivals() == 1;
    }, 10));
    EXPECT_TRUE(seenOnLink);
    EXPECT_EQ(agent->linksCrossed(), 1);
    EXPECT_GT(highest, 0.3f);
    EXPECT_GT(agent->transform().position().z, 4.3f);
}

TEST_F(NavMeshAgentTest, WithoutALinkTheGapIsNotCrossed) {
    NavMeshAgent* agent = Agent("Walker", {1, 0, 1});
    ASSERT_TRUE(agent->SetDestination({1, 0, 4.6f}));
    h.RunFor(4);
    EXPECT_LT(agent->transform().position().z, 3.0f);
    EXPECT_EQ(agent->linksCrossed(), 0);
}

TEST_F(NavMeshAgentTest, SwitchedOffTheAgentLeavesItsObjectAndRefusesDestinations) {
    NavMeshAgent* agent = Agent("Walker", {-4, 0, -3});
    ASSERT_TRUE(agent->SetDestination({4, 0, -3}));
    h.RunFor(0.5f);
    agent->enabled(false);
    const Vector3 left = agent->transform().position();
    Log::ClearCaptured();
    EXPECT_FALSE(agent->SetDestination({0, 0, -3}));
    EXPECT_TRUE(Log::ContainsFragment("switched off"));
    h.RunFor(0.5f);
    EXPECT_EQ(agent->transform().position(), left);
    EXPECT_EQ(agent->state(), NavAgentState::Off);
    EXPECT_FALSE(agent->hasPath());

    agent->enabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({4, 0, -3}));
    EXPECT_TRUE(h.RunUntil([&] { return agent->arrivals() == 1; }, 10));
}

TEST_F(NavMeshAgentTest, MovingTheObjectByHandTeleportsTheAgent) {
    NavMeshAgent* agent = Agent("Walker", {-4, 0, -3});
    h.Step();
    agent->transform().position({3, 0, -4});
    h.Step();
    EXPECT_LT(test::NavFixture::Flat(agent->nextPosition(), {3, 0, -4}), 0.05f);
    ASSERT_TRUE(agent->SetDestination({4, 0, -4}));
    EXPECT_TRUE(h.RunUntil([&] { return agent->arrivals() == 1; }, 3));

    EXPECT_TRUE(agent->Warp({-3, 0, 4.5f}));
    EXPECT_LT(test::NavFixture::Flat(agent->transform().position(), {-3, 0, 4.5f}), 0.05f);
    EXPECT_FALSE(agent->Warp({30, 0, 30}));  // nowhere near the mesh
}

TEST_F(NavMeshAgentTest, ADynamicBodyIsKinematicWhileTheAgentDrivesIt) {
    GameObject* go = h.Create("Cat");
    go->transform().position({-4, 0, -3});
    auto* body = go->AddComponent<Rigidbody>();
    auto* agent = go->AddComponent<NavMeshAgent>();
    EXPECT_TRUE(body->isKinematic);
    agent->enabled(false);
    EXPECT_FALSE(body->isKinematic);
    body->isKinematic = true;  // the game's own kinematic body stays so
    agent->enabled(true);
    agent->enabled(false);
    EXPECT_TRUE(body->isKinematic);
}

TEST_F(NavMeshAgentTest, AnAgentAwayFromTheMeshIsOffItAndRefusesDestinations) {
    NavMeshAgent* agent = Agent("Lost", {40, 0, 40});
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_EQ(agent->state(), NavAgentState::OffMesh);
    Log::ClearCaptured();
    EXPECT_FALSE(agent->SetDestination({0, 0, -3}));
    EXPECT_TRUE(Log::ContainsFragment("not on a navigation mesh"));

    NavMeshAgent* walker = Agent("Walker", {0, 0, -3});
    EXPECT_FALSE(walker->SetDestination({40, 0, 40}));
    EXPECT_TRUE(Log::ContainsFragment("no navigation mesh near the destination"));
}

TEST_F(NavMeshAgentTest, TwoAgentsPassEachOtherHeadOn) {
    NavMeshAgent* a = Agent("A", {-4, 0, -3});
    NavMeshAgent* b = Agent("B", {4, 0, -3});
    a->SetDestination({4, 0, -3});
    b->SetDestination({-4, 0, -3});
    float closest = 100;
    ASSERT_TRUE(h.RunUntil([&] {
        closest = std::min(closest, Vector3::Distance(a->transform().position(), b->transform().position()));
        return a->arrivals() == 1 && b->arrivals() == 1;
    }, 20));
    EXPECT_GT(closest, 0.4f);  // the radii add up to 0.5
}

// What the agent leaves to its object, and game time standing still.
TEST_F(NavMeshAgentTest, PositionRotationAndTimeScaleSwitches) {
    struct Case {
        const char* what;
        bool updatePosition, updateRotation;
        float timeScale;
        bool objectMoves, objectTurns, simulationMoves;
    } cases[] = {
        {"everything on", true, true, 1, true, true, true},
        {"no rotation", true, false, 1, true, false, true},
        {"no position", false, true, 1, false, true, true},
        {"time scale 0", true, true, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshAgent* agent = Agent(c.what, {-4, 0, -3});
        agent->updatePosition = c.updatePosition;
        agent->updateRotation = c.updateRotation;
        const Vector3 start = agent->transform().position();
        Time::timeScale(c.timeScale);
        ASSERT_TRUE(agent->SetDestination({4, 0, -3}));
        h.RunFor(0.5f);
        Time::timeScale(1);
        EXPECT_FALSE(agent->pathPending()) << "paths are planned even while time stands still";
        EXPECT_EQ(test::NavFixture::Flat(agent->transform().position(), start) > 0.2f, c.objectMoves);
        EXPECT_EQ(agent->transform().eulerAngles().y > 10.0f, c.objectTurns);
        EXPECT_EQ(test::NavFixture::Flat(agent->nextPosition(), start) > 0.2f, c.simulationMoves);
        agent->gameObject().SetActive(false);
    }
}

TEST_F(NavMeshAgentTest, WithoutBrakingTheAgentReachesTheEndAtSpeed) {
    NavMeshAgent* braking = Agent("Braking", {-4, 0, -4});
    NavMeshAgent* coasting = Agent("Coasting", {-4, 0, -2});
    coasting->autoBraking = false;
    braking->SetDestination({2, 0, -4});
    coasting->SetDestination({2, 0, -2});
    float coastingSpeedAtArrival = -1, brakingSpeedAtArrival = -1;
    ASSERT_TRUE(h.RunUntil([&] {
        if (coasting->arrivals() == 1 && coastingSpeedAtArrival < 0) coastingSpeedAtArrival = coasting->velocity().magnitude();
        if (braking->arrivals() == 1 && brakingSpeedAtArrival < 0) brakingSpeedAtArrival = braking->velocity().magnitude();
        return coasting->arrivals() == 1 && braking->arrivals() == 1;
    }, 10));
    EXPECT_GT(coastingSpeedAtArrival, 0.8f * coasting->speed);
    EXPECT_LT(brakingSpeedAtArrival, 0.3f * braking->speed);
}

}  // namespace
}  // namespace eng
