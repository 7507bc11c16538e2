// Banners: the top one loads hidden at start and reports its height once; the bottom one only
// on demand; wanted flags follow show and hide.
#include "engine/ads/BannerStrip.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ObjectQueries.h"
#include "tests/game/ads/AdsFixture.h"

namespace cat::test {
namespace {

// Collects the strips from the scene itself, so the tests check what is on screen and not just the
// manager's flags.
std::vector<eng::ads::BannerStrip*> VisibleStrips() {
    std::vector<eng::ads::BannerStrip*> visible;
    for (auto* strip : eng::FindObjectsOfType<eng::ads::BannerStrip>(true))
        if (strip->visible()) visible.push_back(strip);
    return visible;
}

TEST_F(AdsFixture, TheTopBannerLoadsHiddenAtStartAndReportsItsHeightOnce) {
    // The size is set before the start because the top banner is requested during start-up and its
    // height depends on the screen.
    h.platform().SetScreenSize(1080, 1920, 480);
    StartAndSettle();
    ASSERT_TRUE(manager->bannerViewTop);
    EXPECT_TRUE(manager->bannerViewTop->loaded());
    EXPECT_FALSE(manager->bannerViewTop->visible()) << "nobody wanted it yet";
    EXPECT_FALSE(manager->bannerViewDown) << "the bottom banner is only made on demand";
    EXPECT_TRUE(VisibleStrips().empty());
    EXPECT_EQ(Count("HandleAdLoaded Top event received"), 1);
    // 360 units wide at 3 pixels per unit: an adaptive banner 56 units (168 pixels) high.
    EXPECT_EQ(manager->bannerViewTop->GetHeightInPixels(), 168);
    EXPECT_TRUE(PlayerPrefsKey::AlreadySetBanner);
    // The stored height is the pixel height scaled from the real screen width to a width of 480:
    // 168 * 480 / 1080 is about 74.67. The tolerance allows for float rounding.
    EXPECT_NEAR(PlayerPrefsKey::BannerHeight, 168 * 480.0f / 1080, 1e-3);

    PlayerPrefsKey::BannerHeight = 12345;  // a marker: a second report would overwrite it
    manager->RequestBannerTop();
    h.RunFor(0.3f);
    // The second load did answer, so the marker surviving below shows that the report was skipped
    // and not that the load was missing.
    EXPECT_EQ(Count("HandleAdLoaded Top event received"), 2);
    EXPECT_EQ(PlayerPrefsKey::BannerHeight, 12345) << "the height is passed once per run";

    manager->ShowBannerAds(BannerAnchor::UpperCenter);
    EXPECT_TRUE(manager->IsUpperBanner);
    auto visible = VisibleStrips();
    // The top banner has been requested twice by now, yet only one strip may be visible.
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_TRUE(visible[0]->top);
    EXPECT_EQ(visible[0]->heightInPixels, 168);
}

TEST_F(AdsFixture, AStandardSizedBannerNeverReportsItsHeight) {
    StartManager();
    // The flag can be set only once the component exists, and it still takes effect because the
    // banner is requested in the frames that follow.
    manager->IsSmartBanner = false;
    h.RunFor(0.5f);
    ASSERT_TRUE(manager->bannerViewTop && manager->bannerViewTop->loaded());
    EXPECT_EQ(manager->bannerViewTop->size(), eng::ads::AdSize::Banner());
    EXPECT_FALSE(PlayerPrefsKey::AlreadySetBanner);
    // 50 is the value the height has while no banner has reported one.
    EXPECT_EQ(PlayerPrefsKey::BannerHeight, 50);
}

TEST_F(AdsFixture, AnUpperBannerWantedBeforeItLoadedIsShownWhenItLoads) {
    StartManager();
    manager->ShowBannerAds(BannerAnchor::UpperCenter);  // before the network is up: only wanted
    // No view exists when the banner is asked for, so the call leaves only the wanted flag. The
    // load's answer then finds the flag set and shows the view.
    h.RunFor(0.5f);
    ASSERT_TRUE(manager->bannerViewTop);
    EXPECT_TRUE(manager->bannerViewTop->visible());
}

TEST_F(AdsFixture, ABottomBannerAskedForBeforeInitialisationLoadsOnlyWhenAskedAgain) {
    // A delay of one second leaves time to ask for the bottom banner before the network is up. The
    // 1.5 s below pass that point with half a second to spare, more than a load needs.
    script.primaryInit.delay = 1;
    StartManager();
    manager->ShowBannerAds(BannerAnchor::LowerCenter);
    EXPECT_TRUE(manager->IsLowerBanner);
    EXPECT_FALSE(manager->bannerViewDown) << "nothing can load before initialisation";
    h.RunFor(1.5f);
    EXPECT_FALSE(manager->bannerViewDown) << "initialisation requests only the top banner";

    manager->ShowBannerAds(BannerAnchor::LowerCenter);
    h.RunFor(0.3f);
    ASSERT_TRUE(manager->bannerViewDown);
    EXPECT_TRUE(manager->bannerViewDown->visible());
    EXPECT_EQ(Count("HandleAdLoaded Down event received"), 1);
    EXPECT_FALSE(VisibleStrips().empty());
    // The top banner has loaded too but was never wanted, so the first visible strip is the bottom
    // one.
    EXPECT_FALSE(VisibleStrips()[0]->top);
}

TEST_F(AdsFixture, HideClearsTheWantedFlagsAndDestroyForgetsBothViews) {
    StartAndSettle();
    manager->ShowBannerAds(BannerAnchor::UpperCenter);
    manager->ShowBannerAds(BannerAnchor::LowerCenter);
    manager->ShowBannerAds(BannerAnchor::MiddleCenter);  // any other anchor: nothing
    // The top banner loaded during start-up; this wait is for the bottom one, which was first
    // requested by the call above.
    h.RunFor(0.3f);
    EXPECT_EQ(VisibleStrips().size(), 2u);

    manager->HideBannerAds();
    EXPECT_FALSE(manager->IsUpperBanner);
    EXPECT_FALSE(manager->IsLowerBanner);
    EXPECT_TRUE(VisibleStrips().empty());
    manager->ShowBannerAds(BannerAnchor::LowerCenter);
    // There is no wait before this check, because hiding keeps the loaded view and showing it
    // again needs no new load.
    EXPECT_EQ(VisibleStrips().size(), 1u) << "the existing view shows again at once";

    manager->DestroyBanner();
    h.Step();
    EXPECT_FALSE(manager->bannerViewTop);
    EXPECT_FALSE(manager->bannerViewDown);
    // The flag was set again by the show call just before, so this proves that destroying clears
    // it as well.
    EXPECT_FALSE(manager->IsLowerBanner);
    EXPECT_TRUE(eng::FindObjectsOfType<eng::ads::BannerStrip>(true).empty());
}

TEST_F(AdsFixture, ABannerThatFailsToLoadIsLoggedAndNotRetried) {
    script.banner.fill = 0;
    StartAndSettle();
    EXPECT_EQ(Count("Banner ad failed to load with error: No fill."), 1);
    h.RunFor(2);
    // The single request is the one made at the start; two seconds after the failure there is
    // still no second one.
    EXPECT_EQ(Count("RequestBannerTop"), 1);
    EXPECT_FALSE(PlayerPrefsKey::AlreadySetBanner);
}

}  // namespace
}  // namespace cat::test
