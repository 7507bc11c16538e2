// Moving along a path: an even speed over segments of different lengths, facing the way it
// goes, loops and the path animation component.
#include <gtest/gtest.h>

#include "engine/anim/PathCurve.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenPath.h"
#include "tests/engine/anim/AnimTestKit.h"

namespace eng::test {
namespace {

TEST(PathCurveTest, WalksItsPointsAtAnEvenSpeed) {
    // Segments of 1 and 3: a quarter of the length is the first corner.
    PathCurve curve({{0, 0, 0}, {1, 0, 0}, {1, 0, 3}});
    EXPECT_FLOAT_EQ(curve.length(), 4);
    struct Case {
        float t;
        Vector3 at, direction;
    } cases[] = {
        {0, {0, 0, 0}, {1, 0, 0}},    {0.125f, {0.5f, 0, 0}, {1, 0, 0}}, {0.25f, {1, 0, 0}, {1, 0, 0}},
        {0.5f, {1, 0, 1}, {0, 0, 1}}, {1, {1, 0, 3}, {0, 0, 1}},          {1.25f, {1, 0, 4}, {0, 0, 1}},  // overshoot goes on
        {-0.25f, {-1, 0, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        PathCurve::Sample s = curve.Evaluate(c.t);
        EXPECT_NEAR(Vector3::Distance(s.position, c.at), 0, 1e-5);
        EXPECT_NEAR(Vector3::Distance(s.direction, c.direction), 0, 1e-5);
    }
}

TEST(PathCurveTest, RepeatedPointsAndPathsWithoutLengthStayPut) {
    PathCurve still({{2, 0, 2}, {2, 0, 2}});
    EXPECT_NEAR(Vector3::Distance(still.Evaluate(0.5f).position, {2, 0, 2}), 0, 1e-6);
    EXPECT_EQ(still.Evaluate(0.5f).direction, Vector3());
    PathCurve doubled({{0, 0, 0}, {0, 0, 0}, {0, 0, 2}});
    EXPECT_NEAR(Vector3::Distance(doubled.Evaluate(0.5f).position, {0, 0, 1}), 0, 1e-5);
    EXPECT_NEAR(Vector3::Distance(doubled.Evaluate(0).direction, {0, 0, 1}), 0, 1e-5);
    EXPECT_EQ(PathCurve().Evaluate(0.5f).position, Vector3());
}

class PathTweenTest : public AnimFixture {
protected:
    GameObject& mouse = *h.Create("Mouse");
};

TEST_F(PathTweenTest, APathStartsWhereTheObjectStandsAndEndsAtItsLastPoint) {
    mouse.transform().position({0, 0, -1});
    int done = 0;
    Tween::Path(mouse.transform(), {{0, 0, 0}, {2, 0, 0}}, 0.5f, true).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    h.Step(11);  // a third of the way (64 frames a second): the first corner
    EXPECT_NEAR(Vector3::Distance(mouse.transform().position(), {0, 0, 0}), 0, 0.05f);
    h.Step(11);
    EXPECT_NEAR(mouse.transform().position().x, 1, 0.1f);
    EXPECT_NEAR(mouse.transform().eulerAngles().y, 90, 0.5f);  // facing +x, along the second leg
    h.Step(12);
    EXPECT_NEAR(Vector3::Distance(mouse.transform().position(), {2, 0, 0}), 0, 1e-5);
    EXPECT_EQ(done, 1);
}

TEST_F(PathTweenTest, ThePathComponentLoopsBackToItsStartUntilKilled) {
    mouse.transform().position({0, 0, 0});
    auto* path = mouse.AddComponent<TweenPath>();
    path->wayPoints = {{1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    path->duration = 1;
    path->Play();
    h.Step(64);  // one lap: home again
    EXPECT_NEAR(Vector3::Distance(mouse.transform().position(), {0, 0, 0}), 0, 0.05f);
    h.Step(16);  // a quarter of the next lap
    EXPECT_NEAR(Vector3::Distance(mouse.transform().position(), {1, 0, 0}), 0, 0.05f);
    EXPECT_TRUE(path->isPlaying);
    path->Kill();
    const Vector3 stopped = mouse.transform().position();
    h.Step(30);
    EXPECT_EQ(mouse.transform().position(), stopped);
    EXPECT_FALSE(path->isPlaying);
}

TEST_F(PathTweenTest, AFinitePathComponentEndsAndSaysSo) {
    auto* path = mouse.AddComponent<TweenPath>();
    path->wayPoints = {{0, 0, 3}};
    path->duration = 0.5f;
    path->loops = 1;
    path->closePath = false;
    path->Play();
    h.Step(40);
    EXPECT_NEAR(Vector3::Distance(mouse.transform().position(), {0, 0, 3}), 0, 1e-5);
    EXPECT_FALSE(path->isPlaying);
}

}  // namespace
}  // namespace eng::test
