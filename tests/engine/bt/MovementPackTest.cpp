#include <gtest/gtest.h>

#include "engine/bt/BehaviourTree.h"
#include "engine/bt/CanSeeObject.h"
#include "engine/bt/NavMeshMovement.h"
#include "engine/bt/Seek.h"
#include "engine/bt/TreeAssetLoader.h"
#include "engine/core/Random.h"
#include "tests/engine/bt/TestTasks.h"
#include "tests/engine/nav/NavFixture.h"

namespace eng::bt::test {
namespace {

// A movement task that only walks to `goal` (to try the base's hooks and operations).
class WalkTo : public NavMeshMovement {
    PAW_TASK(WalkTo)
    SharedVector3 goal;
    void VisitFields(FieldVisitor& f) override {
        NavMeshMovement::VisitFields(f);
        f("goal", goal);
    }
    void OnStart() override {
        NavMeshMovement::OnStart();
        SetDestination(goal);
    }
    TaskStatus OnUpdate() override { return HasArrived() ? TaskStatus::Success : TaskStatus::Running; }
};

class MovementPackTest : public eng::test::NavFixture {
protected:
    MovementPackTest() {
        TaskRegistry::Register<WalkTo>();
        RegisterTestTasks();
        Floor("Floor", {0, -0.1f, 0}, {10, 0.2f, 10});
        Surface();
    }
    BehaviourTree* Tree(GameObject* go, const std::string& json) {
        auto* tree = go->AddComponent<BehaviourTree>();
        std::string error;
        tree->tree = TreeAssetLoader::FromJsonText(json, "test", error);
        EXPECT_TRUE(tree->tree) << error;
        return tree;
    }
};

TEST_F(MovementPackTest, TheBaseAppliesSpeedsResumesTheAgentAndLeavesItsTurningAlone) {
    NavMeshAgent* agent = Agent("Cat", {-3, 0, 0});
    agent->updateRotation = false;  // the owner turns the cat itself
    agent->isStopped(true);
    auto* tree = Tree(&agent->gameObject(), R"({"root": {"type": "WalkTo", "goal": [3, 0, 0], "speed": 2.5,
        "angularSpeed": 200, "arriveDistance": 0.3, "stopOnTaskEnd": true}})");
    tree->restartWhenComplete = false;
    h.Step();
    EXPECT_FLOAT_EQ(agent->speed, 2.5f);
    EXPECT_FLOAT_EQ(agent->angularSpeed, 200.0f);
    EXPECT_FALSE(agent->isStopped());
    EXPECT_FALSE(agent->updateRotation) << "the agent's own turning stays off";
    auto* walk = static_cast<WalkTo*>(tree->root());
    agent->SetDestination({3, 0, 0});  // planned again at the next navigation update
    ASSERT_TRUE(agent->pathPending());
    EXPECT_FALSE(walk->HasArrived()) << "not while the path is being computed";
    ASSERT_TRUE(h.RunUntil([&] { return tree->ExecutionStatus() == TaskStatus::Success; }, 6));
    EXPECT_LE(agent->remainingDistance(), 0.3f);
    EXPECT_NEAR(Flat(agent->transform().position(), {3, 0, 0}), 0, 0.35f);
}

TEST_F(MovementPackTest, TheEndOfATaskStopsTheAgentOnlyWhenAsked) {
    for (bool stopOnEnd : {true, false}) {
        NavMeshAgent* agent = Agent(stopOnEnd ? "Stops" : "Goes on", {-3, 0, stopOnEnd ? -2.0f : 2.0f});
        auto* tree = Tree(&agent->gameObject(), R"({"variables": [{"name": "Go", "type": "Bool", "value": true}],
            "root": {"type": "Sequence", "abortType": "Self", "children": [
              {"type": "IsFlag", "flag": {"variable": "Go"}},
              {"type": "WalkTo", "goal": [4, 0, 0], "speed": 2, "stopOnTaskEnd": )" +
                                                   std::string(stopOnEnd ? "true" : "false") + "}]}}");
        h.RunFor(0.5f);
        tree->SetVariableValue("Go", false);  // the walk is aborted
        tree->restartWhenComplete = false;
        h.Step();
        EXPECT_EQ(agent->isStopped(), stopOnEnd) << (stopOnEnd ? "stopOnTaskEnd" : "without stopOnTaskEnd");
    }
}

TEST_F(MovementPackTest, SeekFollowsAMovingTargetAndWanderWalksOneLegOnTheMesh) {
    NavMeshAgent* agent = Agent("Cat", {-3, 0, -3});
    GameObject* ball = h.Create("Ball");
    ball->transform().position({2, 0, -3});
    auto* tree = Tree(&agent->gameObject(), R"({"variables": [{"name": "Ball", "type": "Object", "value": "Ball"}],
        "root": {"type": "Seek", "target": {"variable": "Ball"}, "speed": 3, "arriveDistance": 0.4}})");
    tree->restartWhenComplete = false;
    h.RunFor(0.5f);
    ball->transform().position({2, 0, 3});
    ASSERT_TRUE(h.RunUntil([&] { return tree->ExecutionStatus() == TaskStatus::Success; }, 8));
    EXPECT_LT(Flat(agent->transform().position(), {2, 0, 3}), 0.5f) << "it went where the ball went";

    Random::InitState(7);
    NavMeshAgent* wanderer = Agent("Wanderer", {0, 0, 0});
    auto* wander = Tree(&wanderer->gameObject(), R"({"root": {"type": "Wander", "minWanderDistance": 1.5,
        "maxWanderDistance": 3, "speed": 3}})");
    wander->restartWhenComplete = false;
    ASSERT_TRUE(h.RunUntil([&] { return wander->ExecutionStatus() == TaskStatus::Success; }, 8));
    float walked = Flat(wanderer->transform().position(), {0, 0, 0});
    EXPECT_GT(walked, 1.0f);
    EXPECT_LT(walked, 3.3f);
}

class SightTest : public eng::test::NavFixture {
protected:
    SightTest() {
        viewer = h.Create("Cat");  // at the origin, looking along +z
        tree = viewer->AddComponent<BehaviourTree>();
        std::string error;
        tree->tree = TreeAssetLoader::FromJsonText(
            R"({"variables": [{"name": "Seen", "type": "Object"}],
                "root": {"type": "CanSeeObject", "returnedObject": {"variable": "Seen"}}})", "test", error);
        tree->startWhenEnabled = false;
        tree->DisableBehavior();
        tree->EnableBehavior();
        tree->Tick();  // builds and awakes the task (nothing to see yet)
        look = static_cast<CanSeeObject*>(tree->root());
    }
    GameObject* Target(const std::string& name, Vector3 at, const std::string& tag = "Untagged") {
        GameObject* go = Box(name, at, {0.4f, 0.4f, 0.4f}, false);
        go->tag(tag);
        return go;
    }
    std::string Seen() {
        tree->Tick();
        auto seen = tree->GetVariableValue<Ref<GameObject>>("Seen").value();
        EXPECT_EQ(tree->ExecutionStatus(), seen ? TaskStatus::Success : TaskStatus::Failure);
        return seen ? seen->name() : "nothing";
    }
    GameObject* viewer = nullptr;
    BehaviourTree* tree = nullptr;
    CanSeeObject* look = nullptr;
};

TEST_F(SightTest, ASingleTargetIsSeenInsideTheConeWithinReachAndWithAFreeLine) {
    GameObject* ball = Target("Ball", {0, 0, 5});
    look->targetObject = Ref<GameObject>(ball);
    struct Case {
        Vector3 at;
        float fov;
        float reach;
        bool seen;
        const char* why;
    };
    const Case cases[] = {
        {{0, 0, 5}, 90, 1000, true, "straight ahead"},
        {{4, 0, 5}, 90, 1000, true, "38.7 degrees off, inside half of 90"},
        {{6, 0, 5}, 90, 1000, false, "50.2 degrees off, outside half of 90"},
        {{6, 0, 5}, 120, 1000, true, "the angle is the cone's full width"},
        {{0, 0, -5}, 90, 1000, false, "behind"},
        {{0, 0, 5}, 90, 4, false, "beyond the view distance"},
    };
    for (const Case& c : cases) {
        ball->transform().position(c.at);
        look->fieldOfViewAngle = c.fov;
        look->viewDistance = c.reach;
        EXPECT_EQ(Seen(), c.seen ? "Ball" : "nothing") << c.why;
    }
    look->fieldOfViewAngle = 90;
    look->viewDistance = 1000;
    ball->transform().position({0, 0, 5});
    GameObject* wall = Box("Wall", {0, 0, 2.5f}, {3, 2, 0.2f}, false);
    EXPECT_EQ(Seen(), "nothing") << "a wall in between";
    wall->layer(2);  // "Ignore Raycast"
    EXPECT_EQ(Seen(), "Ball") << "a wall on an ignored layer does not block";
    wall->layer(0);
    look->offset = Vector3{0, 3, 0};
    EXPECT_EQ(Seen(), "Ball") << "the raised eye looks over the wall";
    look->offset = Vector3();
    look->targetOffset = Vector3{0, 3, 0};
    EXPECT_EQ(Seen(), "Ball") << "so does a line to a raised aim point on the target";
}

TEST_F(SightTest, TheSmallestAngleWinsAmongAListATagOrTheCollidersOfALayer) {
    GameObject* wide = Target("Wide", {3, 0, 5}, "Respawn");
    GameObject* centre = Target("Centre", {0.5f, 0, 8}, "Respawn");
    GameObject* hidden = Target("Hidden", {0, 0, 10}, "Respawn");
    Box("Wall", {0, 0, 9.2f}, {1, 2, 0.2f}, false);  // hides the one straight ahead
    look->targetObjects = std::vector<Ref<GameObject>>{wide, centre, hidden};
    EXPECT_EQ(Seen(), "Centre") << "the hidden one is nearer the centre but blocked";

    look->targetObjects = std::vector<Ref<GameObject>>();
    look->targetTag = std::string("Respawn");
    EXPECT_EQ(Seen(), "Centre");

    look->targetTag = std::string();
    for (GameObject* go : {wide, centre, hidden}) go->layer(9);
    look->objectLayerMask = 1 << 9;
    EXPECT_EQ(Seen(), "Centre");
    look->objectLayerMask = 0;
    EXPECT_EQ(Seen(), "nothing") << "no layers, no candidates";

    centre->SetActive(false);
    look->targetObject = Ref<GameObject>(centre);
    EXPECT_EQ(Seen(), "nothing") << "an inactive target is not seen";
}

TEST_F(SightTest, ABoneIsAimedAtWhereTheTargetHasOneAndThe2DVariantLooksAlongUp) {
    GameObject* dog = Target("Dog", {0, 0, 5});
    GameObject* head = h.Create("Head");
    head->transform().SetParent(&dog->transform());
    head->transform().position({0, 2.5f, 5});
    Box("LowWall", {0, 0, 2.5f}, {3, 2, 0.2f}, false);  // up to y = 1
    look->targetObject = Ref<GameObject>(dog);
    EXPECT_EQ(Seen(), "nothing") << "the body is behind the low wall";
    look->useTargetBone = true;
    look->targetBone = std::string("Head");
    look->offset = Vector3{0, 1.5f, 0};
    EXPECT_EQ(Seen(), "Dog") << "its head shows above the wall";
    look->targetBone = std::string("Tail");
    EXPECT_EQ(Seen(), "nothing") << "without such a bone it aims at the body";

    look->useTargetBone = false;
    look->offset = Vector3();
    look->usePhysics2D = true;
    GameObject* bird = Target("Bird", {0, 6, 0});
    look->targetObject = Ref<GameObject>(bird);
    EXPECT_EQ(Seen(), "Bird") << "up is the 2D view direction";
    look->angleOffset2D = 90;
    EXPECT_EQ(Seen(), "nothing") << "turned a quarter about z, it looks along -x";
    bird->transform().position({-6, 0.5f, 3});
    EXPECT_EQ(Seen(), "Bird") << "depth (z) does not count in the plane";
}

TEST_F(SightTest, TheTagCacheIsClearedWhenTheTreeCompletes) {
    look->targetTag = std::string("Respawn");
    EXPECT_EQ(look->Look(), nullptr);
    Target("Late", {0, 0, 4}, "Respawn");
    EXPECT_EQ(look->Look(), nullptr) << "within a run the tag's objects are looked up once";
    EXPECT_FALSE(tree->sightCache().empty());
    EXPECT_EQ(Seen(), "nothing");  // this run still uses what it looked up; then it completes
    EXPECT_TRUE(tree->sightCache().empty());
    EXPECT_EQ(Seen(), "Late");
}

}  // namespace
}  // namespace eng::bt::test
