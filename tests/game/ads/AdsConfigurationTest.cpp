// The blackout window by local date, and the child-directed tag by app identifier.
#include "engine/ads/PrimaryAds.h"
#include "engine/io/BuildSettings.h"
#include "engine/platform/Clock.h"
#include "tests/game/ads/AdsFixture.h"

namespace cat::test {
namespace {

// Both end days count as inside the window, and the year and the month must match as well as the
// day.
TEST(AdsBlackout, CoversTwelveToTwentySeptember2023Only) {
    struct Case {
        int year, month, day;
        bool blackout;
    };
    // The 11th against the 12th and the 20th against the 21st pin the two edges. The last three
    // dates have a day inside the range but a wrong year or month, so a check on the day alone
    // would fail here.
    const Case cases[] = {{2023, 9, 11, false}, {2023, 9, 12, true}, {2023, 9, 16, true}, {2023, 9, 20, true},
                          {2023, 9, 21, false}, {2024, 9, 15, false}, {2023, 8, 15, false}, {2022, 9, 12, false}};
    for (const Case& c : cases)
        EXPECT_EQ(MobileAdsManager::IsInBlackout(c.year, c.month, c.day), c.blackout) << c.year << "-" << c.month << "-" << c.day;
}

TEST_F(AdsFixture, DuringTheBlackoutNothingIsReadyAndSceneChangesLoadDirectly) {
    StartAndSettle();
    // Shows first that rewards are available with the normal clock, so that the refusals below can
    // only come from the date.
    ASSERT_TRUE(manager->IsCanShowReward());
    struct Case {
        const char* date;
        bool ads;
    };
    // One minute before midnight on the 20th is still inside and midnight itself is outside, so
    // the last day counts in full. The same manager gives different answers as the clock moves,
    // which means the date is looked at on each call and not kept from the start.
    for (const Case& c : {Case{"2023-09-12T10:00", false}, Case{"2023-09-20T23:59", false}, Case{"2023-09-21T00:00", true}}) {
        SCOPED_TRACE(c.date);
        eng::Clock::Set(*eng::DateTime::Parse(c.date));
        EXPECT_EQ(manager->IsCanRequestAds(), c.ads);
        EXPECT_EQ(manager->IsCanShowReward(), c.ads) << "even with both rewarded ads loaded";
        EXPECT_EQ(manager->IsInterstitialReady(), c.ads);
        EXPECT_EQ(manager->IsRewardedVideoReady(), c.ads);
        EXPECT_EQ(manager->IsVideoReady(), c.ads);
    }
    eng::Clock::Set(*eng::DateTime::Parse("2023-09-15"));
    manager->ShowInterstitialAds("MainScene");
    manager->ShowBannerAds(BannerAnchor::UpperCenter);
    h.Step(3);
    EXPECT_FALSE(networks().showing());
    // A banner asked for during the blackout is not even remembered as wanted, so it would not
    // appear by itself once the window ends.
    EXPECT_FALSE(manager->IsUpperBanner);
    EXPECT_EQ(LoadsOf("MainScene"), 1);
}

TEST_F(AdsFixture, AManagerCreatedInTheBlackoutAsksTheVideoNetworkForNothing) {
    // The clock is set before the manager is created, because the choice to start the video
    // network is made while it starts up.
    eng::Clock::Set(*eng::DateTime::Parse("2023-09-12T10:00"));
    StartAndSettle();
    EXPECT_FALSE(networks().videoInitStarted);
    EXPECT_FALSE(manager->bannerViewTop);
    EXPECT_EQ(Count("RequestInterstitial"), 0);
}

TEST(AdsChildDirected, OnlyTheTwoChildrensAppsAreTaggedComparedExactly) {
    using eng::ads::ChildDirectedTag;
    struct Case {
        const char* identifier;
        ChildDirectedTag tag;
    };
    // After the two exact matches come a longer name, a capital letter, a leading blank, a bare
    // prefix and an empty string. Each would be tagged wrongly by a comparison that went by
    // prefix, ignored case or trimmed blanks.
    const Case cases[] = {{"org.quorril.fernpaw", ChildDirectedTag::True},   {"org.quorril.sootpaw", ChildDirectedTag::True},
                          {"org.quorril.fernpaw2", ChildDirectedTag::Unspecified}, {"Org.quorril.fernpaw", ChildDirectedTag::Unspecified},
                          {" org.quorril.sootpaw", ChildDirectedTag::Unspecified}, {"org.quorril", ChildDirectedTag::Unspecified},
                          {"", ChildDirectedTag::Unspecified},                    {"com.pawvella.cat", ChildDirectedTag::Unspecified}};
    for (const Case& c : cases) EXPECT_EQ(MobileAdsManager::ChildDirectedTagFor(c.identifier), c.tag) << c.identifier;
}

TEST(AdsRequestConfiguration, CarriesTheTestDevicesAndTheTagOfTheBuildsIdentifier) {
    for (const char* identifier : {"com.pawvella.cat", "org.quorril.fernpaw"}) {
        SCOPED_TRACE(identifier);
        // A new world for each identifier gives every pass its own manager.
        AdsWorld run;
        std::string error;
        // The identifier has to be in place before StartManager, since the manager configures the
        // primary network from it.
        ASSERT_TRUE(eng::BuildSettings::Override("identifier", identifier, error)) << error;
        run.StartManager();
        auto configuration = eng::ads::PrimaryAds::GetRequestConfiguration();
        EXPECT_EQ(configuration.testDeviceIds, (std::vector<std::string>{"SIMULATOR", "PAWVELLA-DESKTOP-TEST-DEVICE"}));
        // The expected tag comes from the function checked by the test above, so this line checks
        // only that its result reaches the network: Unspecified for the first identifier, True for
        // the second.
        EXPECT_EQ(configuration.tagForChildDirectedTreatment, MobileAdsManager::ChildDirectedTagFor(identifier));
        EXPECT_TRUE(run.networks().eventsOnMainThread);
    }
}

}  // namespace
}  // namespace cat::test
