/*
 * Follows platforms through their life in the pool: taken out, given coins or a sweep, bounced,
 * hit in the centre, retired and taken out again. SetUp starts a small level so that the pool, the
 * player and the services exist, and Fresh then places extra platforms at 40 or higher, well away
 * from the level's own. Since the pool hands the same objects out again, much of what is checked
 * is that nothing from the earlier use is left on them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "minigames/hopsy/platforms/ItemController.h"
#include "minigames/hopsy/platforms/PlatformCenterController.h"
#include "minigames/hopsy/platforms/PoolManager.h"
#include "minigames/hopsy/services/ServicesManager.h"
#include "tests/minigames/hopsy/HopsyFixture.h"

namespace Tidewell::test {
namespace {

class PlatformTest : public HopsyFixture {
protected:
    void SetUp() override {
        Start([](IngameManager& g) { g.listLevelConfig = {OneGroupLevel(3)}; }, true);
    }
    // The position is set before the platform is switched on, so it is already in place when it
    // starts to run. The pool may return a recycled platform, so a caller must not count on a new
    // object.
    PlatformController& Fresh(PlatformType type, PlatformSize size, eng::Vector3 at = {0, 40, 0}) {
        PlatformController* platform = PoolManager::Instance->GetPlatformControl(type, size);
        platform->transform().position(at);
        platform->gameObject().SetActive(true);
        return *platform;
    }
    // This goes by the object hierarchy: a coin that has been picked up or retired has lost its
    // parent and no longer shows up here.
    static std::vector<ItemController*> CoinsOn(PlatformController& platform) {
        return platform.gameObject().GetComponentsInChildren<ItemController>();
    }
};

TEST_F(PlatformTest, CoinsAreCappedBySizeAndRowUpRightwardAbovetheOrigin) {
    struct Case {
        PlatformSize size;
        int asked;
        // A small platform holds at most 3 coins and a big one at most 7, so asking for 5 and 9
        // gives 3 and 7. Asking for 0 gives none.
        size_t expected;
    } cases[] = {{PlatformSize::SMALL, 5, 3}, {PlatformSize::NORMAL, 7, 7}, {PlatformSize::BIG, 9, 7},
                 {PlatformSize::BIG, 0, 0}};
    float x = -20;
    for (const Case& c : cases) {
        // Each case moves 10 further right, from -10 to 20. The longest row spans 6 * 0.65 = 3.9,
        // so the rows stay clear of each other.
        PlatformController& platform = Fresh(PlatformType::OCTAGON, c.size, {x += 10, 40, 0});
        platform.CreateCoin(c.asked);
        auto coins = CoinsOn(platform);
        ASSERT_EQ(coins.size(), c.expected) << "size " << static_cast<int>(c.size) << " asked " << c.asked;
        for (size_t i = 0; i < coins.size(); ++i) {
            // The row starts at the platform's own x and is not centred: the third coin stands at
            // x + 1.3.
            EXPECT_NEAR(coins[i]->transform().position().x, x + 0.65f * static_cast<float>(i), 1e-4f);
            EXPECT_GT(coins[i]->transform().position().y, 40.0f);
        }
    }
}

TEST_F(PlatformTest, ARetiredPlatformComesBackFromThePoolStillWithItsCoinsRetiredAndItsCentreRestored) {
    PlatformController& platform = Fresh(PlatformType::CIRCLE, PlatformSize::SMALL);
    PlatformActionData moving;
    moving.SetMovingPlatformFrequency(1);
    moving.SetMovingLeftDistance(1);
    moving.SetMovingRightDistance(1);
    moving.SetMovingSpeed(2);
    platform.SetupPlatformData(moving);
    platform.CreateCoin(2);
    // The coins are collected now because retiring the platform takes them out of its hierarchy,
    // and CoinsOn could not find them afterwards.
    auto coins = CoinsOn(platform);
    auto* centre = platform.gameObject().GetComponentInChildren<PlatformCenterController>();
    // The platform is retired with a sweep, a bounce and a centre hit all under way, so retiring
    // has to undo each of them.
    centre->HandleCollidePlayer();
    platform.Bounce();
    h.Step(5);
    EXPECT_FALSE(centre->meshCollider->enabled());

    platform.DisableObject();
    for (ItemController* coin : coins) {
        EXPECT_FALSE(coin->gameObject().activeSelf());
        EXPECT_EQ(coin->transform().parent(), nullptr);
    }
    EXPECT_EQ(PoolManager::Instance->GetCoinControl(), coins[0]) << "the first retired coin is handed out again";
    // A retired platform of the same type and size is used again before a new one is made, so the
    // very same object comes back.
    PlatformController* again = PoolManager::Instance->GetPlatformControl(PlatformType::CIRCLE, PlatformSize::SMALL);
    EXPECT_EQ(again, &platform);
    again->transform().position({3, 50, 0});
    again->gameObject().SetActive(true);
    // Ten frames give a leftover sweep or bounce time to carry the platform away from x 3 or
    // height 50.
    h.Step(10);
    EXPECT_FLOAT_EQ(again->transform().position().x, 3.0f) << "no longer sweeping";
    EXPECT_FLOAT_EQ(again->transform().position().y, 50.0f) << "no longer bouncing";
    EXPECT_TRUE(centre->meshCollider->enabled());
    EXPECT_FLOAT_EQ(centre->transform().localScale().x, 1.0f);
}

TEST_F(PlatformTest, ASweepStaysBetweenItsCornersWhateverTheEasing) {
    // Elastic easings run past their end values by nature, so without a limit they would push the
    // platform beyond its corners.
    for (LerpType easing : {LerpType::Liner, LerpType::EaseInElastic, LerpType::EaseOutElastic, LerpType::EaseInOutQuint}) {
        PlatformController& platform = Fresh(PlatformType::SQUARE, PlatformSize::NORMAL, {0, 60, 0});
        PlatformActionData moving;
        moving.SetMovingPlatformFrequency(1);
        moving.SetMovingLeftDistance(-0.5f);  // the size is what counts
        moving.SetMovingRightDistance(1.5f);
        moving.SetMovingSpeed(1);
        moving.SetLerpType(easing);
        platform.SetupPlatformData(moving);
        h.RunFor(0.5f);
        float afterHalfASecond = platform.transform().position().x;
        // Linear easing is the one case here whose place after half a second is easy to work out.
        // The first leg may go either way, so both results are accepted.
        if (easing == LerpType::Liner) {
            EXPECT_TRUE(std::abs(afterHalfASecond + 0.5f) < 0.03f || std::abs(afterHalfASecond - 0.5f) < 0.03f)
                << "leftward the first leg takes 0.5 s; rightward a third of 1.5 s is done: " << afterHalfASecond;
        }
        float lowest = afterHalfASecond, highest = afterHalfASecond;
        // A leg from corner to corner is 2 units long and takes 2 s at speed 1; the extremes are
        // gathered over many frames because a single reading could miss a corner.
        for (int frame = 0; frame < 300; ++frame) {
            h.Step();
            lowest = std::min(lowest, platform.transform().position().x);
            highest = std::max(highest, platform.transform().position().x);
        }
        // The tight bounds catch an overshoot, and the looser pair after them catches a sweep that
        // turns back too early.
        EXPECT_GE(lowest, -0.5f - 1e-4f);
        EXPECT_LE(highest, 1.5f + 1e-4f);
        EXPECT_NEAR(lowest, -0.5f, 0.05f) << static_cast<int>(easing);
        EXPECT_NEAR(highest, 1.5f, 0.05f) << static_cast<int>(easing);
        // Retiring it lets the next easing get the same platform back, which also checks that the
        // old sweep is gone.
        platform.DisableObject();
    }
}

TEST_F(PlatformTest, ACentreScoresOnceUntilItsPlatformIsRecycled) {
    PlatformController& platform = Fresh(PlatformType::HEXAGON, PlatformSize::BIG);
    auto* centre = platform.gameObject().GetComponentInChildren<PlatformCenterController>();
    eng::Vector3 top = centre->transform().position();
    int centreLayer = PlayerController::Instance->centerPlatformLayer;
    // Finding one collider before the hit gives the empty result afterwards its meaning; without
    // it a wrong position or layer would pass too.
    ASSERT_EQ(eng::Physics::OverlapSphere(top, 0.25f, centreLayer).size(), 1u);
    centre->HandleCollidePlayer();
    EXPECT_TRUE(eng::Physics::OverlapSphere(top, 0.25f, centreLayer).empty()) << "a second landing misses the centre";
    EXPECT_EQ(eng::Physics::OverlapSphere(top, 0.25f, PlayerController::Instance->platformLayer).size(), 1u)
        << "and counts as a plain platform landing";
    // The hit centre swells to twice its size and fades out, and both must be finished within 0.6
    // s.
    h.RunFor(0.6f);
    EXPECT_NEAR(centre->transform().localScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(centre->meshRenderer->material()->color.a, 0.0f, 1e-4f);
}

TEST_F(PlatformTest, APickedUpCoinCountsOnceAndLeavesItsPlatform) {
    // The count is set to a known 0 so that a single pickup must read exactly 1.
    ServicesManager::Instance->CoinManager()->SetCollectedCoins(0);
    PlatformController& platform = Fresh(PlatformType::HEPTAGON, PlatformSize::NORMAL);
    platform.CreateCoin(2);
    ItemController* coin = CoinsOn(platform).front();
    coin->HandleCollidePlayer();
    EXPECT_EQ(ServicesManager::Instance->CoinManager()->CollectedCoins(), 1);
    EXPECT_FALSE(coin->gameObject().activeSelf());
    EXPECT_EQ(coin->transform().parent(), nullptr);
    EXPECT_EQ(CoinsOn(platform).size(), 1u);
}

}  // namespace
}  // namespace Tidewell::test
