/*
 * Checks how particle systems emit, expire, pause and replay, and how a line renderer builds its
 * ribbon. The particle tests set the emission fields before the system starts, because a burst at
 * time 0 is emitted as part of starting. Time moves in one of two ways: the harness runs frames
 * for the whole game, or Simulate advances a single system directly. The line test needs no
 * frames; it asks for the draws itself and reads the ribbon mesh back.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/GameHarness.h"

namespace eng {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystem* Make(const std::string& name = "Effect") {
        auto* ps = h.Create(name)->AddComponent<ParticleSystem>();
        // Turned off before a frame can run, so the test's own Play is what starts the system.
        ps->playOnAwake = false;
        return ps;
    }
    test::GameHarness h;
};

TEST_F(ParticleSystemTest, BurstsAndRateEmitAndLifetimeEndsThem) {
    ParticleSystem* ps = Make();
    ps->rateOverTime = 10;
    ps->startLifetime = 1.5f;
    ps->duration = 5;
    ps->burstTimes = {0, 0.5f};
    ps->burstCounts = {20, 5};
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 20) << "the burst at time 0 comes with Play";
    h.RunFor(1.0f);
    // After 1 s the burst of 20, the burst of 5 at 0.5 s and 10 per second for one second are all
    // younger than 1.5 s. The tolerance of 1 covers a rate particle that falls just on either side
    // of the last frame.
    EXPECT_NEAR(ps->particleCount(), 20 + 5 + 10, 1);
    h.RunFor(1.0f);  // the first burst has died (1.5 s)
    // At 2 s the five from the 0.5 s burst reach the end of their life too, which leaves the 10 *
    // 1.5 = 15 rate particles born in the last 1.5 s.
    EXPECT_NEAR(ps->particleCount(), 15, 2);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isStopped()) << "live particles run out first";
    // Longer than the 1.5 s lifetime, so even a particle born just before Stop has died.
    h.RunFor(1.6f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, OneShotEffectEndsAfterItsLastParticle) {
    ParticleSystem* ps = Make();
    ps->loop = false;
    ps->duration = 0.2f;
    ps->rateOverTime = 0;
    ps->burstTimes = {0};
    ps->burstCounts = {8};
    ps->startLifetime = 0.5f;
    ps->maxParticles = 5;
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 5) << "never more than maxParticles";
    // 0.3 s lies past the 0.2 s duration but within the 0.5 s lifetime, so emission is over while
    // the particles live on. The next 0.3 s brings the total to 0.6 s and ends them.
    h.RunFor(0.3f);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    h.RunFor(0.3f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, PlayReachesChildrenAndPausedSystemsFreeze) {
    ParticleSystem* parent = Make("Parent");
    ParticleSystem* child = Make("Child");
    child->transform().SetParent(&parent->transform(), false);
    // With both rates at zero the child's burst is its only source, so its count can be checked
    // exactly.
    parent->rateOverTime = child->rateOverTime = 0;
    child->burstTimes = {0};
    child->burstCounts = {3};
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    EXPECT_EQ(child->particleCount(), 3);
    child->Pause();
    h.RunFor(10.0f);
    EXPECT_EQ(child->particleCount(), 3);
    // Clear goes down the hierarchy as Play does, and it empties a child even while that child is
    // paused.
    parent->Clear();
    EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsOnTheFrameAfterItIsEnabled) {
    auto* ps = h.Create("Auto")->AddComponent<ParticleSystem>();
    ps->burstTimes = {0};
    ps->burstCounts = {4};
    ps->rateOverTime = 0;
    // The fields set after AddComponent still count, because the automatic start waits for the
    // next frame.
    EXPECT_FALSE(ps->isPlaying());
    h.Step();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 4);
}

TEST_F(ParticleSystemTest, ParticlesFlyAlongTheConeAndFallWithGravity) {
    ParticleSystem* ps = Make();
    ps->rateOverTime = 0;
    ps->shape = ParticleSystemShapeType::Point;
    ps->startSpeed = 2;
    ps->gravityModifier = 1;
    ps->simulationSpace = ParticleSystemSimulationSpace::World;
    ps->Play();
    ps->Emit(1);
    ps->Simulate(1.0f);
    Bounds b = ps->bounds();
    // The bounds of a single particle are centred on it: speed 2 for 1 s gives z = 2.
    EXPECT_NEAR(b.center.z, 2.0f, 0.01f);
    // The value matches one whole-second step that updates velocity before position: v = -9.81,
    // then y = v * 1. Many small steps would come close to -4.9 instead.
    EXPECT_NEAR(b.center.y, -9.81f, 0.05f);
}

// The spread of a cone's particles comes from the system's own random stream; two runs made
// the same way must give the same effect, however many systems earlier runs made.
Bounds SpreadOfTheFirstSystems(int systems) {
    // Each call builds its own harness, so it stands for one separate run of an app.
    test::GameHarness h;
    Bounds last;
    for (int i = 0; i < systems; ++i) {
        auto* ps = h.Create("Effect")->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->rateOverTime = 0;
        ps->shape = ParticleSystemShapeType::Cone;
        ps->simulationSpace = ParticleSystemSimulationSpace::World;
        ps->Play();
        ps->Emit(20);
        ps->Simulate(0.5f);
        // Only the last system's bounds are returned, so the comparison also depends on the
        // systems made before it.
        last = ps->bounds();
    }
    return last;
}

TEST(ParticleSystemRuns, EachAppReplaysTheSameEffects) {
    const Bounds first = SpreadOfTheFirstSystems(3);
    const Bounds second = SpreadOfTheFirstSystems(3);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_EQ(first.center[axis], second.center[axis]) << "axis " << axis;
        EXPECT_EQ(first.extents[axis], second.extents[axis]) << "axis " << axis;
    }
    // Without this check, two runs with no spread at all would also compare equal.
    EXPECT_GT(first.extents.x, 0.0f) << "the cone spreads its particles";
}

TEST(LineRendererTest, RibbonFacesTheCameraWithItsWidthsAndColours) {
    test::GameHarness h;
    GameObject* cam = h.Create("Cam");
    cam->transform().position({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    auto* line = h.Create("Line")->AddComponent<LineRenderer>();
    line->positions = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}};
    line->startWidth = 0.2f;
    line->endWidth = 0.6f;
    line->startColor = Color::red();
    line->endColor = Color::blue();
    std::vector<DrawItem> items;
    line->CollectDraws(items, camera);
    ASSERT_EQ(items.size(), 1u);
    const Mesh& m = line->ribbon();
    // Each of the three points gives a pair of vertices: 0 and 1 at the start, 4 and 5 at the end.
    ASSERT_EQ(m.vertices.size(), 6u);
    EXPECT_NEAR((m.vertices[1] - m.vertices[0]).magnitude(), 0.2f, 1e-4f);
    EXPECT_NEAR((m.vertices[5] - m.vertices[4]).magnitude(), 0.6f, 1e-4f);
    // The line runs along x and the camera stands off along z, so the width has to run along y and
    // z stays 0.
    EXPECT_NEAR(m.vertices[0].z, 0.0f, 1e-4f) << "the ribbon lies across the view, not along it";
    EXPECT_EQ(m.colors[0], Color::red());
    EXPECT_EQ(m.colors[5], Color::blue());
    // Two segments of two triangles each, with three indices per triangle: 2 * 2 * 3 = 12.
    EXPECT_EQ(m.GetTriangles().size(), 12u);
    // A single point has no segment to draw. The list is cleared first so that the result speaks
    // for this call alone.
    line->positionCount(1);
    items.clear();
    line->CollectDraws(items, camera);
    EXPECT_TRUE(items.empty());
}

}  // namespace
}  // namespace eng
