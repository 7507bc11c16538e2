/*
 * Checks the first scene from the banner estimate to the arrival in the main scene. The estimate
 * is called directly; the other tests load "StartScene" into a headless game and step its frames.
 * Results are read from the active scene name, the static PlayerPrefsKey values, the prompt
 * counter and the captured log.
 */
#include "game/startup/StartScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Permissions.h"
#include "game/startup/PlayerPrefsKey.h"
#include "tests/game/startup/StartupFixture.h"

namespace cat {
namespace {

using test::StartupFixture;

TEST(StartScreenBanner, EstimateFollowsTheScreenDensity) {
    struct Case {
        float width, height, dpi, expected;
    };
    // The first row traced: 480 dpi is 3 pixels per dp, so 50 dp are 150 pixels, and 150 * 480 /
    // 1080 gives 66.667. The other rows sit on or just past a limit, where the lower step still
    // applies at exactly 400 and 720 dp.
    const Case cases[] = {
        {1080, 1920, 480, 3 * 50 * 480.0f / 1080},  // 640 dp high: 50 dp
        {720, 720, 160, 50 * 480.0f / 720},         // exactly 720 dp: still 50
        {720, 721, 160, 60 * 480.0f / 720},         // just above: 60
        {400, 400, 160, 30 * 480.0f / 400},         // exactly 400 dp: 30
    };
    for (const Case& c : cases)
        EXPECT_NEAR(StartScreen::EstimateBannerHeight(c.width, c.height, c.dpi), c.expected, 1e-3)
            << c.width << "x" << c.height << " at " << c.dpi;
}

TEST_F(StartupFixture, GrantedPermissionLoadsTheLoadingSceneInTheFirstFrame) {
    // Has to come before LoadScene: the safe area is copied while the scene is being created,
    // before any frame runs.
    h.platform().SetSafeArea({0, 80, 1080, 1760});
    h.LoadScene("StartScene");
    EXPECT_FLOAT_EQ(PlayerPrefsKey::SafeArea.y, 80) << "copied when the component is created";
    h.Step();
    EXPECT_EQ(h.activeSceneName(), "LoadingScene");
    EXPECT_EQ(h.platform().promptsShown, 0);
    EXPECT_NEAR(PlayerPrefsKey::BannerHeight, 66.667f, 1e-3);
}

TEST_F(StartupFixture, PermissionAnswerArrivesLaterAndTheLoadingSceneFollowsEitherWay) {
    for (bool grant : {false, true}) {
        // A fresh game for each answer, so the scene, grants and prompt count of the refused run
        // do not carry over into the granted one.
        eng::test::GameHarness run;
        run.platform().granted.clear();
        run.platform().promptAnswers[eng::Permissions::Microphone] = grant;
        run.LoadScene("StartScene");
        run.Step();
        EXPECT_EQ(run.activeSceneName(), "StartScene") << "the prompt answers on a later frame";
        EXPECT_EQ(run.platform().promptsShown, 1);
        run.Step();
        EXPECT_EQ(run.activeSceneName(), "LoadingScene");
        if (grant)
            EXPECT_TRUE(eng::Log::Contains("RECORD_AUDIO permission granted!", eng::LogLevel::Info));
        else
            EXPECT_TRUE(eng::Log::Contains("RECORD_AUDIO permission not granted.", eng::LogLevel::Warning));
    }
}

}  // namespace
}  // namespace cat

namespace cat {
namespace {

using test::StartupFixture;

TEST_F(StartupFixture, FirstSceneReachesTheMainSceneAfterOneBarAnimationAndTheExitPause) {
    h.LoadScene("StartScene");
    // At 60 frames a second the bar takes 30 frames and the pause 12, so 3 + 30 + 12 = 45; one
    // frame of slack covers rounding.
    ASSERT_TRUE(h.RunUntil([&] { return h.activeSceneName() == "MainScene"; }, 2));
    // Frame 1 leaves the first scene, the bar runs 0.5 s from frame 3, then 0.2 s more.
    EXPECT_NEAR(eng::Time::frameCount(), 45, 1);
}

}  // namespace
}  // namespace cat
