/*
 * Checks the game-wide statics and the stored coin balance: when ads are due, how coins are
 * limited, which touches belong to the interface, and how a measured banner moves panels. The
 * tests write the statics directly and read the answers back. A new app resets them, so each test
 * can count on the defaults.
 */
#include "game/startup/PlayerPrefsKey.h"

#include "engine/core/Time.h"
#include "engine/input/InputService.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "game/menus/UIPosition.h"
#include "tests/game/startup/StartupFixture.h"

namespace cat {
namespace {

using test::StartupFixture;

TEST_F(StartupFixture, AdsAreDueFromTheFirstSceneChangeOnwards) {
    EXPECT_FALSE(PlayerPrefsKey::CanShowAds()) << "0 >= 1 fails";
    PlayerPrefsKey::SceneChangeTimes = 1;
    EXPECT_TRUE(PlayerPrefsKey::CanShowAds());
    // Raising ShowSceneAdsTimes raises the number of scene changes needed: with 2, one change is
    // too few and three are enough.
    PlayerPrefsKey::ShowSceneAdsTimes = 2;
    EXPECT_FALSE(PlayerPrefsKey::CanShowAds());
    PlayerPrefsKey::SceneChangeTimes = 3;
    EXPECT_TRUE(PlayerPrefsKey::CanShowAds());
}

TEST_F(StartupFixture, CoinsDefaultTo200AndNeverGoBelowZero) {
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 200);
    PlayerPrefsKey::AddGameCoins(50);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("GameCoins"), 250);
    // 250 - 500 would be -250, which is held at 0. From there adding INT32_MAX just fits, and the
    // 10 after it would overflow.
    PlayerPrefsKey::AddGameCoins(-500);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 0);
    PlayerPrefsKey::AddGameCoins(INT32_MAX);
    PlayerPrefsKey::AddGameCoins(10);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), INT32_MAX) << "a huge balance saturates instead of wrapping";
}

TEST_F(StartupFixture, StaticsStartFreshInEachApp) {
    PlayerPrefsKey::IsShowAdsBefore = true;
    PlayerPrefsKey::BannerHeight = 10;
    // A second app is built while the fixture's own is still alive; building it is what puts the
    // statics back.
    eng::test::GameHarness next;
    EXPECT_FALSE(PlayerPrefsKey::IsShowAdsBefore);
    EXPECT_FLOAT_EQ(PlayerPrefsKey::BannerHeight, 50);
    EXPECT_EQ(PlayerPrefsKey::CurrentState, PlayerState::Control);
}

TEST_F(StartupFixture, TouchesSoonAfterAPromotionPanelClosedBelongToTheInterface) {
    // One second of game time keeps both close times below positive: about 0.6 and 0.4. The two
    // offsets, 0.4 s and 0.6 s, lie on either side of the limit.
    h.RunFor(1.0f);
    EXPECT_FALSE(PlayerPrefsKey::IsMouseOverUGUI()) << "no touch";
    PlayerPrefsKey::MoreCloseTime = eng::Time::time() - 0.4f;
    EXPECT_TRUE(PlayerPrefsKey::IsMouseOverUGUI()) << "even with no element under it";
    PlayerPrefsKey::MoreCloseTime = eng::Time::time() - 0.6f;
    auto& input = h.app().Service<eng::InputService>();
    input.TouchDown(0, {100, 100});
    h.Step();
    EXPECT_FALSE(PlayerPrefsKey::IsMouseOverUGUI()) << "a touch with no event system is a scene touch";
}

TEST_F(StartupFixture, MeasuredBannerHeightReplacesTheEstimateAndMovesAnchoredPanels) {
    h.platform().SetScreenSize(1080, 1920, 480);
    PlayerPrefsKey::SafeArea = {0, 0, 1080, 1920};
    // A height of 0 counts as not measured yet, so the estimate of 50 stays and the flag remains
    // false.
    PlayerPrefsKey::UpdateBannerHeight(0);
    EXPECT_FALSE(PlayerPrefsKey::AlreadySetBanner);
    EXPECT_FLOAT_EQ(PlayerPrefsKey::BannerHeight, 50);

    eng::GameObject* panel = eng::GameObject::Create("Panel");
    auto* rect = panel->AddComponent<eng::RectTransform>();
    auto* position = panel->AddComponent<UIPosition>();
    position->ContainerUGUI = rect;
    position->IsBannerAdapt = true;
    h.Step();  // Start places it once
    // Taken while the estimate of 50 still applies, as the base for the shift checked below.
    float before = position->SetVec.y;

    PlayerPrefsKey::UpdateBannerHeight(100);
    EXPECT_TRUE(PlayerPrefsKey::AlreadySetBanner);
    // The screen is 1920 / 2.25 = 853.33 units high, and 100 of 1920 pixels make 44.44 of them.
    // The banner is 5.56 lower than estimated, so the panel's y rises by 5.56.
    EXPECT_NEAR(PlayerPrefsKey::BannerHeight, 1920 / (1080 / 480.0f) * 100 / 1920, 1e-3);
    EXPECT_NEAR(position->SetVec.y, before - (PlayerPrefsKey::BannerHeight - 50), 1e-3);
    EXPECT_NEAR(panel->transform().localPosition().y, position->SetVec.y, 1e-4);
}

}  // namespace
}  // namespace cat
