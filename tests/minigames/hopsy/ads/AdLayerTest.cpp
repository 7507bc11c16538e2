#include <gtest/gtest.h>

#include "engine/ads/SimulatedAdNetworks.h"
#include "engine/ads/VideoBanner.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/ads/MobileAdsManager.h"
#include "minigames/hopsy/ads/AdManager.h"
#include "minigames/hopsy/ads/KestoController.h"
#include "minigames/hopsy/ads/LumoAdController.h"
#include "minigames/hopsy/loop/IngameManager.h"
#include "tests/minigames/hopsy/HopsyScenes.h"

namespace Tidewell::test {
namespace {

class AdLayerTest : public HopsyScenes {
protected:
    AdManager& Ads() { return *Services().AdManager(); }
    static int Shows(const std::string& title) {
        int n = 0;
        for (const auto& entry : eng::Log::Captured()) n += entry.text == "ads: " + title + ": on screen for 1 s";
        return n;
    }
    static void EnterGameOver() {
        IngameManager::GameStateChanged.Raise(IngameState::Ingame_Playing);
        IngameManager::GameStateChanged.Raise(IngameState::Ingame_GameOver);
    }
    void WatchOut() { h.RunUntil([] { return !eng::ads::SimulatedAdNetworks::Current().showing(); }, 5); }
};

TEST_F(AdLayerTest, EveryThirdGameOverShowsAnInterstitialFromTheFirstReadyNetwork) {
    Open("Hopsy_Home", 1.0f);
    ASSERT_EQ(Ads().listShowAdCount, std::vector<int32_t>({3})) << "one counter per rule, built at start";
    const std::string primary = "interstitial", video = "video pawvellaVideo";
    EnterGameOver();
    EnterGameOver();
    h.RunFor(0.5f);
    EXPECT_EQ(Shows(primary) + Shows(video), 0);
    EXPECT_EQ(Ads().listShowAdCount[0], 1);
    EnterGameOver();
    h.RunFor(0.5f);
    EXPECT_EQ(Shows(primary), 1) << "the primary network is listed first";
    EXPECT_EQ(Ads().listShowAdCount[0], 3);
    WatchOut();
    h.RunFor(0.5f);

    // The primary network has nothing: the rule falls back to the video network's placement.
    cat::MobileAdsManager::Instance->interstitial = nullptr;
    for (int i = 0; i < 3; ++i) EnterGameOver();
    h.RunFor(0.5f);
    EXPECT_EQ(Shows(video), 1);
}

TEST_F(AdLayerTest, RewardedReadinessComesOnlyFromTheListedNetworks) {
    Open("Hopsy_Home", 1.0f);
    EXPECT_TRUE(Ads().IsRewardedVideoAdReady());
    EXPECT_EQ(Ads().readyAdType, RewardedAdType::LUMO);
    Ads().listRewardedAdType = {RewardedAdType::KESTO};
    EXPECT_FALSE(Ads().IsRewardedVideoAdReady()) << "the primary adapter never has a rewarded video";
    Ads().listRewardedAdType = {RewardedAdType::KESTO, RewardedAdType::LUMO};
    EXPECT_TRUE(Ads().IsRewardedVideoAdReady());
    Ads().listRewardedAdType.clear();
    EXPECT_FALSE(Ads().IsRewardedVideoAdReady());
}

TEST_F(AdLayerTest, OnlyAWatchedRewardedVideoIsReportedAndGameTimeWaitsBehindIt) {
    script.placements["pawvella"] = script.otherPlacements;
    script.placements["pawvella"].watch = 0.4;  // skipped
    Open("Hopsy_Character", 1.0f);
    Ads().IsRewardedVideoAdReady();
    Ads().ShowRewardedVideoAd();
    h.RunFor(0.3f);
    ASSERT_TRUE(eng::ads::SimulatedAdNetworks::Current().showing());
    EXPECT_EQ(eng::Time::timeScale(), 0);
    WatchOut();
    h.Step(2);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(Ads().isCalledback);
    EXPECT_FALSE(Services().AdManager()->lumoAdController->ShowLumoReward);
}

TEST_F(AdLayerTest, TheScenesBannerIsThePrimaryNetworksAtTheBottom) {
    Open("Hopsy_Home", 1.0f);
    EXPECT_TRUE(cat::MobileAdsManager::Instance->IsLowerBanner) << "the scene's banner is the primary network's, at the bottom";
}

TEST_F(AdLayerTest, TheVideoBannerIsAskedForEveryFiveSecondsUntilItLoads) {
    script.videoBanner.fill = 0;
    Open("Hopsy_Character", 0.5f);
    eng::GameObject* holder = h.Create("Ads");
    auto* lumo = holder->AddComponent<LumoAdController>();
    h.Step();
    auto requests = [] {
        int n = 0;
        for (const auto& entry : eng::Log::Captured()) n += entry.text == "ads: video banner banner: load requested";
        return n;
    };
    int before = requests();
    lumo->ShowBanner(0.5f);
    h.RunFor(5.4f);
    EXPECT_EQ(requests(), before) << "the first request comes 5 s after the delay";
    h.RunFor(0.2f);
    EXPECT_EQ(requests(), before + 1);
    h.RunFor(5.0f);
    EXPECT_EQ(requests(), before + 2);
}

}  // namespace
}  // namespace Tidewell::test
