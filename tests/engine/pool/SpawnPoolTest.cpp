/*
 * Follows pooled copies through their life: spawned from a template, despawned at once or after a
 * delay, and handed out again. Most tests compare pointers, since getting the same object back is
 * what proves reuse, and the counts of spawned and despawned copies show that the pool's books
 * agree. The fixture builds one pool with one inactive template; the last test gets its pool from
 * a scene file instead. Objects given to Destroy are checked only after a further step.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/pool/PoolComponents.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempAssets.h"

namespace eng {
namespace {

// Counts the lifecycle calls a pooled copy sees, as an effect's own script would.
class EffectProbe : public Behaviour {
    PAW_COMPONENT(EffectProbe)
    int enables = 0;
    int disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class SpawnPoolTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ComponentRegistry::Register<EffectProbe>(); }

    void SetUp() override {
        GameObject* poolObject = h.Create("Pools");
        pool = poolObject->AddComponent<SpawnPool>();
        pool->poolName = "EffectPool";
        splash = h.Create("Splash");
        // A scale other than 1 lets the reuse test tell a reset to the template's scale from a
        // reset to the unit scale.
        splash->transform().localScale({2, 2, 2});
        splash->AddComponent<EffectProbe>();
        // The template itself stays inactive, yet Spawn must return an active copy of it.
        splash->SetActive(false);
        pool->prefabs.emplace_back(*splash);
        h.Step();
    }

    test::GameHarness h;
    // Both objects are made through the harness; the fixture only points at them and does not
    // delete them.
    SpawnPool* pool = nullptr;
    GameObject* splash = nullptr;
};

TEST_F(SpawnPoolTest, ADespawnedCopyIsInactiveAndIsWhatTheNextSpawnHandsOut) {
    GameObject* first = pool->Spawn(*splash, {1, 0, 0}, Quaternion::Euler(-90, 0, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, splash) << "a copy, never the template";
    EXPECT_TRUE(first->activeInHierarchy());
    // Spawn was given no parent, so the copy sits under the pool; the later call passes a holder
    // and the same copy moves there.
    EXPECT_EQ(first->transform().parent(), &pool->transform());
    first->transform().localScale({9, 9, 9});  // the caller scales its effect

    ASSERT_TRUE(pool->Despawn(*first));
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(pool->IsSpawned(*first));
    EXPECT_EQ(pool->CountDespawned(), 1);

    GameObject* holder = h.Create("Holder");
    GameObject* again = pool->Spawn(*splash, {0, 5, 0}, Quaternion::identity(), &holder->transform());
    EXPECT_EQ(again, first) << "the waiting copy comes back";
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(again->transform().parent(), &holder->transform());
    EXPECT_NEAR(again->transform().position().y, 5.0f, 1e-5f);
    EXPECT_EQ(again->transform().localScale(), Vector3(2, 2, 2)) << "the template's scale again";
    auto* probe = again->GetComponent<EffectProbe>();
    ASSERT_NE(probe, nullptr) << "the copy carries the template's components";
    // Spawn, despawn and spawn again make two enables and one disable. Nothing from the template's
    // own SetActive(false) in SetUp is carried into the copy's counters.
    EXPECT_EQ(probe->enables, 2);
    EXPECT_EQ(probe->disables, 1);

    GameObject* second = pool->Spawn(*splash);
    EXPECT_NE(second, first) << "none waiting: a new copy";
    EXPECT_EQ(pool->CountSpawned(), 2);
    EXPECT_EQ(pool->CountDespawned(), 0);
}

TEST_F(SpawnPoolTest, TheCopyThatWaitedLongestIsHandedOutFirst) {
    GameObject* a = pool->Spawn(*splash);
    GameObject* b = pool->Spawn(*splash);
    // b goes back before a, so b has waited longer. A pool that worked as a stack would hand out a
    // first and fail here.
    pool->Despawn(*b);
    pool->Despawn(*a);
    EXPECT_EQ(pool->Spawn(*splash), b);
    EXPECT_EQ(pool->Spawn(*splash), a);
}

TEST_F(SpawnPoolTest, ADelayedDespawnWaitsGameTimeAndHoldsWhileTheGameIsPaused) {
    GameObject* effect = pool->Spawn(*splash);
    ASSERT_TRUE(pool->Despawn(*effect, 3.0f));
    h.RunFor(2.9f);
    EXPECT_TRUE(effect->activeSelf());
    // The delay has used 2.9 of its 3 seconds. The paused second must add nothing; the 0.2 after
    // it brings game time to 3.1 and the copy goes back.
    Time::timeScale(0);
    h.RunFor(1.0f);
    EXPECT_TRUE(effect->activeSelf()) << "a paused game holds the delay";
    Time::timeScale(1);
    h.RunFor(0.2f);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(pool->CountDespawned(), 1);
}

TEST_F(SpawnPoolTest, AnOldDelayDoesNotDespawnTheCopysNextUse) {
    GameObject* effect = pool->Spawn(*splash);
    // This delay would run out at 1.0 s. The copy is returned and spawned again at 0.5 s, and the
    // test runs on to 1.5 s, past the old moment. As the pointer is the same in both uses, a delay
    // tied to the object alone would end the wrong one.
    pool->Despawn(*effect, 1.0f);
    h.RunFor(0.5f);
    pool->Despawn(*effect);
    GameObject* reused = pool->Spawn(*splash);
    ASSERT_EQ(reused, effect);
    h.RunFor(1.0f);
    EXPECT_TRUE(reused->activeSelf()) << "the delay belonged to the previous use";
    EXPECT_TRUE(pool->IsSpawned(*reused));
}

TEST_F(SpawnPoolTest, DespawnAllTakesBackEveryCopyAndDropsPendingDelays) {
    GameObject* other = h.Create("Ripple");
    other->SetActive(false);
    GameObject* a = pool->Spawn(*splash);
    GameObject* b = pool->Spawn(*other, {}, Quaternion::identity());  // a prefab met at spawn time
    pool->Despawn(*a, 1.0f);
    pool->DespawnAll();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(pool->CountSpawned(), 0);
    // Copies of both templates are waiting now, and each Spawn must pick from its own template's.
    // Running 1.5 s afterwards passes the 1 s delay that a had before DespawnAll.
    EXPECT_EQ(pool->Spawn(*splash), a);
    h.RunFor(1.5f);
    EXPECT_TRUE(a->activeSelf()) << "the dropped delay never fires";
    EXPECT_EQ(pool->Spawn(*other), b) << "each prefab hands out its own copies";
}

TEST_F(SpawnPoolTest, RefusesWhatItDidNotSpawnAndForgetsCopiesDestroyedElsewhere) {
    GameObject* stranger = h.Create("Stranger");
    // Emptied first, so that the message found below can only come from the Despawn that follows.
    Log::ClearCaptured();
    EXPECT_FALSE(pool->Despawn(*stranger));
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_TRUE(Log::ContainsFragment("is not a spawned copy"));

    GameObject* effect = pool->Spawn(*splash);
    pool->Despawn(*effect);
    EXPECT_FALSE(pool->Despawn(*effect)) << "already back in the pool";

    // The copy is destroyed while it waits in the pool. After the step the old pointer must not be
    // used, so the test looks only at the new copy and at the count, which no longer includes the
    // lost one.
    Object::Destroy(effect);
    h.Step();
    GameObject* fresh = pool->Spawn(*splash);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeSelf());
    EXPECT_EQ(pool->CountDespawned(), 0);

    EXPECT_EQ(pool->Spawn("Splash", {}, Quaternion::identity())->name(), fresh->name()) << "by prefab name";
    EXPECT_EQ(pool->Spawn("Nothing", {}, Quaternion::identity()), nullptr);
    EXPECT_TRUE(Log::ContainsFragment("has no prefab named Nothing"));
}

TEST_F(SpawnPoolTest, PoolsAreFoundByNameWhileTheyExist) {
    // The fixture set this name after adding the component, so the lookup has to go by the pool's
    // present name and not by the one it began with.
    EXPECT_EQ(PoolManager::Pools("EffectPool"), pool);
    EXPECT_EQ(PoolManager::Pools("Nope"), nullptr);
    GameObject* newer = h.Create("MorePools");
    auto* second = newer->AddComponent<SpawnPool>();
    EXPECT_EQ(PoolManager::Pools("Pool"), second) << "the default name";
    Object::Destroy(newer);
    h.Step();
    EXPECT_EQ(PoolManager::Pools("Pool"), nullptr);
    // This takes the fixture's own pool away, so after the step only the name is asked about and
    // the pool pointer is left alone.
    Object::Destroy(&pool->gameObject());
    h.Step();
    EXPECT_FALSE(PoolManager::IsPool("EffectPool"));
}

TEST(SpawnPoolScene, APoolInASceneFilePreloadsInactiveCopies) {
    // The scene names SpawnPool by its type, so the pool components are registered before it is
    // loaded.
    RegisterPoolComponents();
    test::TempAssets assets;
    assets.Write("scenes/Pools.json", R"({ "objects": [
      { "name": "Spark", "active": false },
      { "name": "Pools", "components": [
          { "type": "SpawnPool", "poolName": "Sparks", "prefabs": ["Spark"], "preloadAmount": 3 } ] } ] })");
    test::GameHarness h{test::HarnessOptions{1.0f / 60.0f, assets.root()}};
    h.LoadScene("Pools");
    SpawnPool* pool = PoolManager::Pools("Sparks");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->CountDespawned(), 3);
    // The three preloaded copies are the pool's only children; the Spark they are made from stays
    // outside it.
    EXPECT_EQ(pool->gameObject().transform().childCount(), 3);
    GameObject* spark = pool->Spawn("Spark", {0, 1, 0}, Quaternion::identity());
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(pool->CountDespawned(), 2) << "a preloaded copy, not a new one";
}

}  // namespace
}  // namespace eng
