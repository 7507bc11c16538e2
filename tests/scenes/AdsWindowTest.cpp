// The simulated ads as the player sees them in the window: a banner strip across the top of
// the main scene, and a full-screen ad that covers it until its close control is clicked.
#include <gtest/gtest.h>

#include "engine/ads/AdOverlay.h"
#include "engine/ads/SimulatedAdNetworks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/ads/MobileAdsManager.h"
#include "tests/scenes/SceneWindowFixture.h"

namespace eng {
namespace {

using test::Rgb;

class AdsWindowTest : public test::SceneWindowFixture {
protected:
    void SetUp() override {
        SceneWindowFixture::SetUp();
        if (IsSkipped()) return;
        ads::AdScript script;
        script.primaryInit.delay = 0;
        script.videoInit.delay = 0;
        script.interstitial.loadDelay = 0;
        script.interstitial.duration = 1;
        script.interstitial.watch = 1000;  // the simulated viewer leaves the closing to the player
        script.banner.loadDelay = 0;
        ads::SimulatedAdNetworks::Current().UseScript(script);
        h.LoadScene("MainScene");
        manager = GameObject::Create("MobileAdsManager")->AddComponent<cat::MobileAdsManager>();
        Frame(150);  // past the scene's opening reveal
    }

    cat::MobileAdsManager* manager = nullptr;
};

TEST_F(AdsWindowTest, TheTopBannerIsAStripAcrossTheTopOfTheScreen) {
    const Rgb strip = Bytes(Color(0.16f, 0.42f, 0.32f, 1));
    ASSERT_TRUE(manager->bannerViewTop && manager->bannerViewTop->loaded());
    EXPECT_FALSE(Near(At(3, height - 3), strip)) << "loaded hidden";
    manager->ShowBannerAds(cat::BannerAnchor::UpperCenter);
    Frame();
    int stripHeight = static_cast<int>(manager->bannerViewTop->GetHeightInPixels());
    ASSERT_GT(stripHeight, 4);
    EXPECT_TRUE(Near(At(3, height - 2), strip));
    EXPECT_TRUE(Near(At(width - 3, height - stripHeight + 2), strip));
    EXPECT_FALSE(Near(At(3, height - stripHeight - 3), strip)) << "no taller than its height";
    manager->HideBannerAds();
    Frame();
    EXPECT_FALSE(Near(At(3, height - 2), strip));
}

TEST_F(AdsWindowTest, AFullScreenAdCoversTheGameUntilItsCloseControlIsClicked) {
    const Rgb cover = Bytes(Color(0.05f, 0.05f, 0.08f, 1));
    ASSERT_TRUE(manager->IsInterstitialReady());
    manager->ShowInterstitial();
    Frame(3);
    ads::AdOverlay* overlay = ads::SimulatedAdNetworks::Current().overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(Near(At(2, 2), cover, 24)) << "the cover reaches the corners";
    Frame(90);  // the ad waits for the player after its countdown
    ASSERT_TRUE(ads::SimulatedAdNetworks::Current().showing());
    EXPECT_EQ(overlay->countdownText(), "Ad finished: close it");

    GameObject* close = nullptr;
    for (Transform* child : overlay->transform().children())
        if (child->gameObject().name() == "Close") close = &child->gameObject();
    ASSERT_NE(close, nullptr);
    ClickOn(*close);
    Frame(3);
    EXPECT_FALSE(ads::SimulatedAdNetworks::Current().showing());
    EXPECT_FALSE(Near(At(2, 2), cover, 24)) << "the game shows again";
}

}  // namespace
}  // namespace eng
