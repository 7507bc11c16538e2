/*
 * Checks what animation clips do to a scene: the poses they write to named children, the events
 * they send, the blend shapes they drive and the problems their loader reports. Most tests play a
 * clip on the rig, through an Animator or the single-clip Animation component, step frames of 1/64
 * s and read transforms, weights or the shared trace. Expected values follow from keys and frame
 * counts, so changing either changes the other. The last test uses a project scene and its assets
 * instead of inline JSON.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClipLoader.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/Log.h"
#include "engine/render/PrimitiveMesh.h"
#include "tests/engine/anim/AnimTestKit.h"

namespace eng::test {
namespace {

class ClipTest : public AnimFixture {
protected:
    // A sphere with one shape that moves every vertex up by 1.
    std::shared_ptr<Mesh> RaisedSphere() {
        // Works on a copy of the mesh, so the added shape stays out of the sphere that
        // PrimitiveMesh handed over.
        auto mesh = std::make_shared<Mesh>(*PrimitiveMesh::Sphere());
        // The shape holds one offset for each vertex, so the list is sized from the mesh itself.
        mesh->AddBlendShapeFrame("Up", std::vector<Vector3>(mesh->vertices.size(), Vector3::up()));
        return mesh;
    }
};

// Each key is a time followed by its values: three for position, rotation and scale, one for
// active and blendShape. A blendShape curve also names the shape by its index, and its weights run
// to 100.
const char* kPoseClip = R"({"length": 1, "curves": [
    {"path": "Body", "property": "localPosition", "keys": [[0, 0, 0, 0], [1, 0, 2, 0]]},
    {"path": "Body/Tail", "property": "localRotation", "keys": [[0, 0, 0, 0], [1, 0, 90, 0]]},
    {"path": "Body/Tail", "property": "localScale", "keys": [[0, 1, 1, 1], [1, 3, 1, 1]]},
    {"path": "Lamp", "property": "active", "keys": [[0, 1], [0.5, 0]]},
    {"path": "Lamp", "property": "blendShape", "index": 0, "keys": [[0, 0], [1, 100]]}]})";

TEST_F(ClipTest, ClipsPoseNamedChildrenAndBlendShapes) {
    // The renderer has to sit on Lamp, because the clip's blendShape curve is addressed to that
    // path and needs a shape at index 0.
    auto* skin = lamp->AddComponent<SkinnedMeshRenderer>();
    skin->sharedMesh(RaisedSphere());
    Animator* a = AddAnimator(std::string(R"({"layers": [{"states": [{"name": "Pose", "clip": )") + kPoseClip + "}]}]}");
    // 16 / 64 = 0.25 of each curve: 2 x 0.25 = 0.5 up, 90 x 0.25 = 22.5 degrees, 1 + 2 x 0.25 =
    // 1.5 in scale and a weight of 25. The active curve is not blended; it keeps its first value
    // until the key at 0.5.
    h.Step(16);  // a quarter through
    EXPECT_NEAR(body->transform().localPosition().y, 0.5f, 1e-5);
    EXPECT_NEAR(tail->transform().localEulerAngles().y, 22.5f, 1e-3);
    EXPECT_NEAR(tail->transform().localScale().x, 1.5f, 1e-5);
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_NEAR(skin->GetBlendShapeWeight(0), 25.0f, 1e-3);
    h.Step(16);  // halfway: the lamp's key switches it off
    EXPECT_FALSE(lamp->activeSelf());
    h.Step(64);  // a clip that does not loop holds its last key
    EXPECT_NEAR(body->transform().localPosition().y, 2.0f, 1e-5);
    (void)a;
}

TEST_F(ClipTest, ACrossFadeBlendsThePosesOfBothStates) {
    Animator* a = AddAnimator(R"({"layers": [{"states": [
        {"name": "Low", "clip": {"length": 1, "curves": [{"path": "Body", "property": "localPosition", "keys": [[0, 0, 0, 0]]}]},
         "transitions": [{"to": "High", "exitTime": 0, "duration": 0.5}]},
        {"name": "High", "clip": {"length": 1, "curves": [{"path": "Body", "property": "localPosition", "keys": [[0, 0, 4, 0]]}]}}]}]})");
    // Each clip has a single key, so its pose stays constant and the result shows only the blend:
    // halfway between 0 and 4 is 2.
    h.Step(16);  // a quarter second into the half-second fade
    ASSERT_TRUE(a->IsInTransition(0));
    EXPECT_NEAR(body->transform().localPosition().y, 2.0f, 1e-4);
    h.Step(32);
    EXPECT_NEAR(body->transform().localPosition().y, 4.0f, 1e-5);
}

TEST_F(ClipTest, EventsFireOncePerLoopWithTheirArgumentsEvenWhenAFrameJumpsOverThem) {
    rig->AddComponent<EventSink>();
    Animator* a = AddAnimator(R"({"layers": [{"states": [{"name": "Walk", "loop": true, "clip": {"length": 1, "events": [
        {"time": 0.25, "function": "Step", "int": 7},
        {"time": 0.5, "function": "Volume", "float": 0.5},
        {"time": 0.75, "function": "Say", "string": "mew"},
        {"time": 0.9, "function": "Poke"}]}}]}]})");
    h.Step();
    // The step before took 1/64 s, so this ends at about 2.616 s. That covers the four events of
    // two loops, then Step at 2.25 and Volume at 2.5, ten calls in order of time.
    a->Advance(2.6f);  // one long frame: two full loops and a bit
    std::vector<std::string> expected = {"Step 7", "Volume 0.500000", "Say mew", "Poke",
                                         "Step 7", "Volume 0.500000", "Say mew", "Poke", "Step 7", "Volume 0.500000"};
    EXPECT_EQ(Trace(), expected);
    Trace().clear();
    // Goes on from 2.616 to 3.616 s, so the loop is seen from its middle: Say at 2.75 and Poke at
    // 2.9 come before Step and Volume of the next round. Nothing fires twice where the long frame
    // ended.
    for (int i = 0; i < 64; ++i) a->Advance(1.0f / 64);  // one more loop in small steps
    expected = {"Say mew", "Poke", "Step 7", "Volume 0.500000"};
    EXPECT_EQ(Trace(), expected);
}

TEST_F(ClipTest, AnEventWithoutAReceiverWarnsOnceNamingIt) {
    AddAnimator(R"({"layers": [{"states": [{"name": "Walk", "loop": true, "clip": {"length": 0.5, "events": [
        {"time": 0.1, "function": "NobodyListens"}]}}]}]})");
    // 2 s are four loops of the 0.5 s clip, so the event comes due four times but may be reported
    // only once.
    h.Step(128);
    int warnings = 0;
    for (auto& line : Log::Captured()) warnings += line.text.find("\"NobodyListens\"") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(ClipTest, AReceiverThatDestroysItsObjectStopsTheRestOfTheFrame) {
    rig->AddComponent<EventSink>();
    AddAnimator(R"({"layers": [{"states": [{"name": "Walk", "loop": true, "clip": {"length": 1, "events": [
        {"time": 0.1, "function": "Vanish"}, {"time": 0.2, "function": "Poke"}]}}]}]})");
    // The plain rig pointer cannot tell that its object is gone, so the test keeps a Ref to ask
    // afterwards.
    Ref<GameObject> alive(rig);
    // Vanish at 0.1 s falls into frame 7 and Poke at 0.2 s into frame 13. By then the object has
    // been destroyed along with its animator and receiver, so Poke must not appear.
    h.Step(20);  // both events are due in the frames up to 0.31 s
    std::vector<std::string> expected = {"Vanish"};
    EXPECT_EQ(Trace(), expected);
    EXPECT_FALSE(alive);
}

TEST_F(ClipTest, BlendShapeWeightsStayWithinZeroToHundredAndMoveTheDrawnMesh) {
    auto* skin = lamp->AddComponent<SkinnedMeshRenderer>();
    skin->sharedMesh(RaisedSphere());
    // Taken before any weight is set and kept as a copy, so it stays the rest position while the
    // baked mesh changes. Any vertex would serve, because the shape moves them all alike.
    Vector3 rest = skin->bakedMesh()->vertices[5];
    struct Case {
        float set, reads;
    } cases[] = {{50, 50}, {140, 100}, {-5, 0}, {100, 100}, {0, 0}};
    for (const Case& c : cases) {
        skin->SetBlendShapeWeight(0, c.set);
        EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(0), c.reads);
        // A weight of 100 is the full offset of 1, so 50 raises the vertex by 0.5 and 140, held at
        // 100, by 1. The rows go up and down again, which shows that the offset is counted from
        // the rest position and does not add up.
        EXPECT_NEAR(skin->bakedMesh()->vertices[5].y, rest.y + c.reads / 100, 1e-5);
    }
    skin->SetBlendShapeWeight(3, 100);  // no such shape
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(3), 0);
}

TEST_F(ClipTest, TheOneClipPlayerRewindsPlaysStopsAndEndsAClipThatDoesNotLoop) {
    std::vector<std::string> warnings;
    auto clip = AnimationClipLoader::FromJsonText(
        R"({"curves": [{"path": "Body", "property": "localPosition", "keys": [[0, 0, 0, 0], [0.5, 0, 1, 0]]}]})", "ride", warnings);
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);  // from its last key
    auto* ride = rig->AddComponent<Animation>();
    // Set before the first frame, so that the component does not start the clip by itself.
    ride->playAutomatically = false;
    ride->clip = clip;
    EXPECT_FALSE(ride->isPlaying());
    ride->Play();
    // 16 / 64 = 0.25 s is half of the 0.5 s clip, hence half the height.
    h.Step(16);
    EXPECT_TRUE(ride->isPlaying());
    EXPECT_NEAR(body->transform().localPosition().y, 0.5f, 1e-5);
    ride->Stop();
    h.Step(4);
    EXPECT_NEAR(body->transform().localPosition().y, 0.5f, 1e-5);  // stopped: nothing moves
    ride->Rewind();
    ride->Play();
    // Read without a step in between: Rewind and Play put the clip's first pose in place at once.
    EXPECT_NEAR(body->transform().localPosition().y, 0.0f, 1e-5);
    // 40 / 64 = 0.625 s goes past the end at 0.5, so the player stops and leaves the body at the
    // last key.
    h.Step(40);
    EXPECT_FALSE(ride->isPlaying());  // ended by itself
    EXPECT_NEAR(body->transform().localPosition().y, 1.0f, 1e-5);
}

TEST_F(ClipTest, ClipProblemsNameTheFieldAndLeaveThatPieceOut) {
    struct Case {
        const char* json;
        const char* fragment;
    } cases[] = {
        {R"({"curves": [{"path": "A", "property": "colour", "keys": [[0, 1]]}]})", "ride: curves[0].property: expected"},
        {R"({"curves": [{"path": "A", "property": "localPosition", "keys": [[0, 1, 2]]}]})",
         "ride: curves[0].keys[0]: expected 3 values after the time, found 2"},
        {R"({"curves": [{"path": "A", "property": "localScale", "keys": [[1, 1, 1, 1], [0, 1, 1, 1]]}]})",
         "ride: curves[0].keys[1]: key times must not decrease"},
        {R"({"curves": [{"path": "A", "property": "blendShape", "keys": [[0, 1]]}]})", "ride: curves[0].index:"},
        {R"({"events": [{"time": 0.5}]})", "ride: events[0].function: expected the name of the method to call"},
        {R"({"events": [{"time": 0.5, "function": "Step", "int": 1.5}]})", "ride: events[0].int: expected an integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::vector<std::string> warnings;
        auto clip = AnimationClipLoader::FromJsonText(c.json, "ride", warnings);
        // A faulty piece does not make the load fail: the clip is still returned, just without
        // that piece.
        ASSERT_TRUE(clip);
        EXPECT_TRUE(clip->curves.empty() && clip->events.empty());
        // Exactly one, so a mistake must not cause follow-on warnings about the same piece.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(c.fragment), std::string::npos) << warnings[0];
    }
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

// The project's own assets: the showcase scene's controller, clips and mesh load and move.
TEST(AnimationShowcase, TheBlobBouncesSquashesAndLaterSulks) {
    // The expected values depend on the scene's own assets, so most checks use loose limits;
    // editing the controller or its clips can still break them.
    GameHarness h;
    h.LoadScene("AnimationShowcase");
    GameObject* blob = GameObject::Find("Blob");
    ASSERT_TRUE(blob);
    auto* animator = blob->GetComponent<Animator>();
    auto* skin = blob->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(animator && skin);
    EXPECT_EQ(skin->blendShapeCount(), 2);
    h.RunFor(0.5f);
    EXPECT_GT(blob->transform().localPosition().y, 1.3f);  // top of the hop
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(0), 0.0f);
    h.RunFor(0.5f);
    EXPECT_GT(skin->GetBlendShapeWeight(0), 50.0f);  // squashed on landing
    // This makes 3.5 s since the scene was loaded, by which time the controller has to have
    // reached the state tagged Sulk with no input from the test.
    h.RunFor(2.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("Sulk"));
    EXPECT_FALSE(Log::ContainsFragment("Blob.json"));  // no asset problem was logged
}

}  // namespace
}  // namespace eng::test
