// The pool of "InDoorScene": the cat walks down the ramp into the water, swims at a fifth of
// its speed held up by buoyancy, and walks out again; the water's surface test and effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ObjectQueries.h"
#include "tests/game/movement/IndoorFixture.h"

namespace cat::test {
namespace {

using Pool = IndoorFixture;

// Puts the cat at the top of the ramp, facing down it (north, +z).
void AtTheRamp(PlayerMove& move) {
    move.transform().position(eng::Vector3{2.0f, 0.02f, -0.6f});
    move.transform().rotation(eng::Quaternion::identity());
    move.rig->position(move.transform().position());
    move.rig->rotation(move.transform().rotation());
}

TEST_F(Pool, TheCatWalksIntoTheWaterSwimsSlowlyAndWalksOutAgain) {
    AtTheRamp(*move);
    h.Step(2);
    Stick(0, 1);
    ASSERT_TRUE(h.RunUntil([&] { return move->IsInWater; }, 8.0f)) << "y " << cat().position().y;
    EXPECT_LE(cat().position().y, water->transform().position().y - 0.2f + 0.05f);
    h.Step();
    EXPECT_TRUE(animator().GetBool("InWater"));
    h.RunFor(0.5f);
    const float flat = std::hypot(move->MoveVec.x, move->MoveVec.z);
    EXPECT_NEAR(flat, move->velocity * 0.2f, 1e-3f) << "a fifth of the speed in water";
    EXPECT_GT(move->forceFactor, 0.0f) << "held up by the water";
    h.RunFor(1.0f);
    EXPECT_EQ(animator().GetCurrentStateName(0), "Swim");
    EXPECT_GT(cat().position().y, -0.8f) << "it floats above the bottom";

    // Turn about and swim back up the ramp.
    Stick(1, 0);
    h.Step(static_cast<int>(std::ceil(180.0f / (100 * eng::Time::fixedDeltaTime()))) + 1);
    Stick(0, 1);
    // Out once it stands above the surface less 0.2 (a body collider leaving the volume clears the
    // flag for a step even in the water, so the height is part of the test).
    const float swimLine = water->transform().position().y - 0.2f;
    ASSERT_TRUE(h.RunUntil([&] {
        return !move->IsInWater && move->GroundedData.currentlyCollision && cat().position().y > swimLine;
    }, 15.0f))
        << "at " << cat().position().x << ", " << cat().position().y << ", " << cat().position().z;
    h.RunFor(0.5f);
    EXPECT_FALSE(move->IsInWater);
    EXPECT_FALSE(animator().GetBool("InWater"));
}

TEST_F(Pool, AStillCatMakesNoSplashAndRipplesComeAtMostEveryFifthOfASecond) {
    AtTheRamp(*move);
    h.Step(2);
    Stick(0, 1);
    ASSERT_TRUE(h.RunUntil([&] { return move->IsInWater; }, 8.0f));
    std::set<eng::ParticleSystem*> seen;
    for (auto* effect : eng::FindObjectsOfType<eng::ParticleSystem>()) seen.insert(effect);
    std::vector<float> spawns;
    for (int frame = 0; frame < 120; ++frame) {
        h.Step();
        for (auto* effect : eng::FindObjectsOfType<eng::ParticleSystem>())
            if (seen.insert(effect).second && effect->gameObject().name().find("Ripple") != std::string::npos)
                spawns.push_back(eng::Time::time());
    }
    const int ripples = static_cast<int>(spawns.size());
    float shortest = 1e9f;
    for (size_t i = 1; i < spawns.size(); ++i) shortest = std::min(shortest, spawns[i] - spawns[i - 1]);
    EXPECT_GT(ripples, 3) << "a moving cat makes ripples";
    EXPECT_GE(shortest, water->loop - 0.021f);

    Stick(0, 0);
    h.RunFor(0.5f);
    const size_t before = eng::FindObjectsOfType<eng::ParticleSystem>().size();
    h.RunFor(1.0f);
    EXPECT_LE(eng::FindObjectsOfType<eng::ParticleSystem>().size(), before) << "a still cat spawns nothing";
}

TEST_F(Pool, PlayedEffectsGoBackToTheirPoolAndAreHandedOutAgain) {
    eng::SpawnPool* effects = eng::PoolManager::Pools(water->EffectPool);
    ASSERT_NE(effects, nullptr);
    AtTheRamp(*move);
    h.Step(2);
    Stick(0, 1);
    ASSERT_TRUE(h.RunUntil([&] { return move->IsInWater; }, 8.0f));
    // A ripple copy parked under the pool's object, inactive (the template is not one).
    auto waitingRipple = [&]() -> eng::GameObject* {
        for (int i = 0; i < effects->transform().childCount(); ++i) {
            eng::GameObject& child = effects->transform().GetChild(i)->gameObject();
            if (!child.activeSelf() && &child != water->ripples.get() && child.name().find("Ripple") != std::string::npos)
                return &child;
        }
        return nullptr;
    };
    ASSERT_TRUE(h.RunUntil([&] { return waitingRipple() != nullptr; }, SceneWater::kEffectLife + 1))
        << "a played ripple goes back to the pool";
    eng::GameObject* waiting = waitingRipple();
    ASSERT_FALSE(effects->IsSpawned(*waiting));
    EXPECT_TRUE(h.RunUntil([&] { return effects->IsSpawned(*waiting) && waiting->activeSelf(); }, 1.0f))
        << "the next ripple is the copy that waited in the pool";

    Stick(0, 0);
    h.RunFor(SceneWater::kEffectLife + 0.5f);
    EXPECT_EQ(effects->CountSpawned(), 0) << "every effect is back once the cat is still";
    EXPECT_TRUE(water->ripples && !water->ripples->activeSelf()) << "the template itself is never handed out";
}

TEST_F(Pool, NoBuoyancyWhereTheActionPointIsAboveTheFloatHeight) {
    move->uplift = eng::Vector3{};
    move->rig->position(eng::Vector3{-1, move->waterLevel + move->floatHeight + 0.1f, 0});
    move->Buoyancy();
    EXPECT_LE(move->forceFactor, 0.0f);
    EXPECT_EQ(move->uplift, eng::Vector3{});
    move->rig->position(eng::Vector3{-1, move->waterLevel - 0.5f, 0});
    move->Buoyancy();
    EXPECT_GT(move->forceFactor, 1.0f);
    EXPECT_GT(move->uplift.y, 0.0f);
}

}  // namespace
}  // namespace cat::test
