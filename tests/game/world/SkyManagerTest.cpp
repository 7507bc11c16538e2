// The courtyard's turning sky on the real scene: the material's "_Rotation", the sun turned with
// it, and the wrap at 360, which restarts at exactly 0 rather than at what lay above it.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Transform.h"
#include "game/GameComponents.h"
#include "game/world/SkyManager.h"
#include "tests/support/GameHarness.h"

namespace cat::test {
namespace {

class SkyManagerTest : public ::testing::Test {
protected:
    SkyManagerTest() {
        RegisterGameComponents();
        h.LoadScene("OutScene");
        h.Step(2);
        sky = eng::FindObjectOfType<SkyManager>();
    }
    eng::test::GameHarness h;
    SkyManager* sky = nullptr;
};

TEST_F(SkyManagerTest, TheSkyAndTheSunTurnTogetherAFrameAtATime) {
    ASSERT_NE(sky, nullptr);
    ASSERT_TRUE(sky->SkyMaterial);
    ASSERT_TRUE(sky->LightTrans);
    const float before = sky->currentValue;
    const float sunTilt = sky->LightTrans->localEulerAngles().x;
    h.Step(10);
    EXPECT_NEAR(sky->currentValue, before + 10 * sky->speed, 1e-4);
    EXPECT_FLOAT_EQ(sky->SkyMaterial->GetFloat("_Rotation"), sky->currentValue);
    const eng::Vector3 sun = sky->LightTrans->localEulerAngles();
    EXPECT_NEAR(sun.y, 360 - sky->currentValue, 1e-3);  // -currentValue, read back in [0, 360)
    EXPECT_NEAR(sun.x, sunTilt, 1e-3);                  // its height in the sky stays
}

TEST_F(SkyManagerTest, ReachingThreeHundredSixtyRestartsAtExactlyZero) {
    ASSERT_NE(sky, nullptr);
    struct Case { float from; float speed; float after; };
    for (Case c : {Case{359.95f, 0.1f, 0.0f}, Case{350.0f, 25.0f, 0.0f}, Case{359.0f, 0.5f, 359.5f}}) {
        sky->currentValue = c.from;
        sky->speed = c.speed;
        sky->Turn();
        EXPECT_EQ(sky->currentValue, c.after) << c.from << " + " << c.speed;
        EXPECT_EQ(sky->SkyMaterial->GetFloat("_Rotation"), c.after);
    }
}

}  // namespace
}  // namespace cat::test
