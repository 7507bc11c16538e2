/*
 * Checks the easing curves on their own, then runs tweens frame by frame and compares values,
 * callback counts and the number of active tweens. A frame is 1/64 s, so Step(16) is a quarter
 * second; where a value is read midway the ease is Linear, so it follows by proportion. Callbacks
 * write to locals of the test by reference, so those locals have to outlive the last step of their
 * tweens.
 */
#include <gtest/gtest.h>

#include "engine/anim/Tween.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "tests/engine/anim/AnimTestKit.h"

namespace eng::test {
namespace {

class TweenTest : public AnimFixture {
protected:
    Transform& box = h.Create("Box")->transform();
};

TEST_F(TweenTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Relies on the Ease values running from 0 to kEaseCount - 1 without gaps.
    for (int i = 0; i < kEaseCount; ++i) {
        Ease ease = static_cast<Ease>(i);
        SCOPED_TRACE(EaseName(ease));
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-6);
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-6);
        // A formula may treat exactly 0 and 1 as special cases, which could hide a jump beside
        // them. The tolerance is wide because some curves start steeply: OutCirc is already near
        // 0.0045 here.
        EXPECT_NEAR(Evaluate(ease, 1e-5f), 0, 0.01);  // continuous at the ends
        EXPECT_NEAR(Evaluate(ease, 1 - 1e-5f), 1, 0.01);
    }
}

// Out curves mirror In curves, Out(t) = 1 - In(1 - t), hence pairs such as 0.25 and 0.75, or
// 0.234375 and 0.765625. The Back rows lie below 0 and above 1, so Evaluate must not clamp its
// result.
TEST_F(TweenTest, EasesHaveTheirKnownShapes) {
    struct Case {
        Ease ease;
        float t, value;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InCubic, 0.5f, 0.125f},    {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},    {Ease::InQuart, 0.5f, 0.0625f},   {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 0.29289f},    {Ease::OutSine, 0.5f, 0.70711f},  {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},    {Ease::OutExpo, 0.5f, 0.96875f},  {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},       {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutElastic, 0.5f, 1.015625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EaseName(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-4);
    }
}

TEST_F(TweenTest, AMoveReachesItsGoalAfterItsDurationAndCallsBack) {
    box.position({1, 0, 0});
    int done = 0;
    // Halfway through, x is 1 + (3 - 1) * 0.5 = 2. The steps after the end show that the callback
    // does not fire again.
    Tween::Move(box, {3, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    h.Step(16);  // 0.25 s
    EXPECT_NEAR(box.position().x, 2.0f, 1e-5);
    EXPECT_EQ(done, 0);
    h.Step(16);
    EXPECT_NEAR(box.position().x, 3.0f, 1e-6);
    EXPECT_EQ(done, 1);
    h.Step(16);
    EXPECT_EQ(done, 1);
}

// After 16 of 64 frames x is 4 * 0.25 = 1. A plain kill leaves it there without the callback; a
// completing kill jumps to 4 and calls back once.
TEST_F(TweenTest, KillStopsWhereItStandsOrCompletesToTheEnd) {
    struct Case {
        bool complete;
        float x;
        int callbacks;
    } cases[] = {{false, 1.0f, 0}, {true, 4.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complete);
        box.localPosition({0, 0, 0});
        int done = 0;
        Tween t = Tween::LocalMove(box, {4, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++done; });
        h.Step(16);
        t.Kill(c.complete);
        EXPECT_FALSE(t.IsActive());
        // Long enough for a live tween to finish, so an unchanged x shows it is gone.
        h.Step(64);
        EXPECT_NEAR(box.localPosition().x, c.x, 1e-5);
        EXPECT_EQ(done, c.callbacks);
    }
}

TEST_F(TweenTest, KillOfATargetEndsEveryTweenOfItAndOfItsComponents) {
    auto* image = box.gameObject().AddComponent<Image>();
    Transform& other = h.Create("Other")->transform();
    Tween::Move(box, {1, 1, 1}, 1);
    Tween::Scale(box, 2.0f, 1);
    Tween::Fade(*image, 0, 1);
    Tween::Move(other, {1, 1, 1}, 1);
    // Asked by transform, the Move and the Scale count; asked by game object, the Image's Fade
    // joins them.
    EXPECT_EQ(Tween::TweensOf(box), 2);
    EXPECT_EQ(Tween::TweensOf(box.gameObject()), 3);
    EXPECT_EQ(Tween::Kill(box.gameObject()), 3);
    EXPECT_EQ(Tween::TweensOf(other), 1);
    h.Step(8);
    EXPECT_EQ(box.position(), Vector3::zero());
}

// At 1.25 s the second pass is a quarter done: Restart gives 4 * 0.25 = 1, while Yoyo is on its
// way back at 4 - 1 = 3. After an even number of Yoyo passes the value rests at the start, after
// an odd number at the goal.
TEST_F(TweenTest, LoopsRestartOrGoBackAndForthAndRestWhereTheLastPassEnds) {
    struct Case {
        int loops;
        LoopType type;
        float midway;  // value 1.25 s in (a quarter into the second pass... or the third)
        float rest;
    } cases[] = {
        {2, LoopType::Restart, 1.0f, 4.0f},
        {2, LoopType::Yoyo, 3.0f, 0.0f},
        {3, LoopType::Yoyo, 3.0f, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.loops) * 10 + static_cast<int>(c.type));
        box.localPosition({0, 0, 0});
        Tween::LocalMove(box, {4, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        h.Step(80);  // 1.25 s
        EXPECT_NEAR(box.localPosition().x, c.midway, 1e-4);
        h.Step(256);
        EXPECT_NEAR(box.localPosition().x, c.rest, 1e-5);
        EXPECT_EQ(Tween::TweensOf(box), 0);
    }
}

TEST_F(TweenTest, ADelayedTweenStartsFromWhereTheValueIsWhenItBegins) {
    box.localPosition({0, 0, 0});
    Tween::LocalMove(box, {2, 0, 0}, 0.5f).SetEase(Ease::Linear);
    // Were the start taken now, while x is 0, this would run from 0 to 0. Taken after the delay it
    // is 2, which gives 1 at frame 48.
    Tween::LocalMove(box, {0, 0, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);  // the way back, queued
    h.Step(32);
    EXPECT_NEAR(box.localPosition().x, 2.0f, 1e-5);
    h.Step(16);
    EXPECT_NEAR(box.localPosition().x, 1.0f, 1e-5);
    h.Step(16);
    EXPECT_NEAR(box.localPosition().x, 0.0f, 1e-5);
}

TEST_F(TweenTest, RelativeTweensAddTheirGoalToTheStart) {
    box.localPosition({1, 1, 1});
    box.localScale({2, 2, 2});
    Tween::LocalMove(box, {0, 3, 0}, 0.25f).SetRelative();
    Tween::Scale(box, Vector3(1, 0, 0), 0.25f).SetRelative();
    // Start and end are the same orientation, so blending between two rotations would not move;
    // the angle itself has to be interpolated.
    Tween::LocalRotate(box, {0, 360, 0}, 1).SetRelative().SetEase(Ease::Linear);  // a full turn
    h.Step(32);
    EXPECT_NEAR(box.localPosition().y, 4.0f, 1e-5);
    EXPECT_NEAR(box.localScale().x, 3.0f, 1e-5);
    EXPECT_NEAR(box.localScale().y, 2.0f, 1e-5);
    EXPECT_NEAR(box.localEulerAngles().y, 180.0f, 1e-2);  // half the turn, not the shortest way
}

TEST_F(TweenTest, ColoursOfMaterialsGraphicsAndAFloatArriveAtTheirGoals) {
    auto* renderer = box.gameObject().AddComponent<MeshRenderer>();
    auto shared = std::make_shared<Material>("Skybox");
    shared->SetFloat("_Exposure", 1);
    auto* image = h.Create("Image")->AddComponent<Image>();
    float value = 0;
    Tween::Color(*renderer, Color(1, 0, 0, 1), 0.25f);
    Tween::Fade(shared, 0.25f, 0.25f);
    Tween::Float(shared, "_Exposure", 3, 0.25f);
    Tween::Color(*image, Color(0, 0, 1, 1), 0.25f);
    // Runs alongside the Color tween above, whose goal has alpha 1. The later Fade decides alpha,
    // while blue still comes from the Color tween.
    Tween::Fade(*image, 0.5f, 0.25f);
    Tween::Float(10, 20, 0.25f, [&](float v) { value = v; });
    h.Step(16);
    EXPECT_EQ(renderer->material()->color, Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(shared->color.a, 0.25f);
    EXPECT_FLOAT_EQ(shared->color.r, 1.0f);  // a fade changes only the alpha
    EXPECT_FLOAT_EQ(shared->GetFloat("_Exposure"), 3.0f);
    EXPECT_NEAR(image->color.b, 1.0f, 1e-6);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-6);
    EXPECT_FLOAT_EQ(value, 20.0f);
}

TEST_F(TweenTest, ATweenEndsSilentlyWhenItsObjectIsDestroyedOrItsMaterialReleased) {
    int done = 0;
    Tween move = Tween::Move(box, {5, 0, 0}, 1).OnComplete([&] { ++done; });
    auto material = std::make_shared<Material>();
    Tween fade = Tween::Fade(material, 0, 1).OnComplete([&] { ++done; });
    // A counter has no object of its own; SetTarget ties its life to the box.
    Tween counter = Tween::Float(0, 1, 1, [](float) {}).SetTarget(box.gameObject()).OnComplete([&] { ++done; });
    h.Step(4);
    Object::Destroy(&box.gameObject());
    // Drops the test's last reference. The fade can end early only if the tween does not keep the
    // material alive itself.
    material.reset();
    h.Step(80);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(counter.IsActive());
    EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, CallbacksMayKillMakeAndCompleteTweens) {
    Transform& other = h.Create("Other")->transform();
    Tween longOne = Tween::Move(other, {9, 0, 0}, 10);
    int chained = 0;
    Tween::Move(box, {1, 0, 0}, 0.25f).OnComplete([&] {
        longOne.Complete();  // another tween, completed from inside a callback
        Tween::Move(box, {0, 0, 0}, 0.25f).OnComplete([&] { ++chained; });
        // Kills from inside a callback. x must stay at 1: the new tween would have taken it back
        // to 0 during the 32 frames below.
        Tween::Kill(box);  // kills the new one, which never ran
    });
    h.Step(16);
    EXPECT_NEAR(other.position().x, 9.0f, 1e-5);
    h.Step(32);
    EXPECT_EQ(chained, 0);
    EXPECT_NEAR(box.position().x, 1.0f, 1e-5);
}

}  // namespace
}  // namespace eng::test
