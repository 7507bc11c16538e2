#include "game/startup/LoadingSceneManager.h"

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/ui/Text.h"
#include "game/ads/MobileAdsManager.h"
#include "game/startup/PlayerPrefsKey.h"
#include "tests/game/startup/StartupFixture.h"

namespace cat {
namespace {

using test::StartupFixture;

// Stands in for the ad network side: records what the loading scene asks of it.
class RecordingAds : public MobileAdsManager {
    PAW_COMPONENT(RecordingAds)
    bool ready = true;
    std::vector<std::string> requests;
    bool IsInterstitialReady() const override { return ready; }
    void ShowInterstitialAds(const std::string& nextScene) override { requests.push_back(nextScene); }
    void ShowBannerAds(BannerAnchor) override {}
    void HideBannerAds() override {}
};

TEST(LoadingApproach, MovesTowardsTheTargetWithoutOvershooting) {
    struct Case {
        float from, to, amount, expected;
    };
    const Case cases[] = {{0, 1, 0.25f, 0.25f}, {0.9f, 1, 0.25f, 1}, {1, 0, 0.3f, 0.7f}, {0.1f, 0, 0.3f, 0}, {0.5f, 0.5f, 1, 0.5f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(LoadingSceneManager::Approach(c.from, c.to, c.amount), c.expected);
}

TEST_F(StartupFixture, BarFillsInHalfASecondThenTheMainSceneFollowsAFifthOfASecondLater) {
    h.LoadScene("LoadingScene");
    auto* loader = eng::FindObjectOfType<LoadingSceneManager>();
    ASSERT_NE(loader, nullptr);
    ASSERT_TRUE(loader->LoadingProgressBar);
    eng::Ref<eng::Image> bar = loader->LoadingProgressBar;
    float previous = 0;
    int fullAt = -1;
    while (h.activeSceneName() == "LoadingScene" && eng::Time::frameCount() < 120) {
        h.Step();
        if (!bar) break;
        EXPECT_GE(bar->fillAmount(), previous) << "the bar never goes back";
        previous = bar->fillAmount();
        if (fullAt < 0 && previous == 1) fullAt = eng::Time::frameCount();
    }
    EXPECT_EQ(h.activeSceneName(), "MainScene");
    // The scene parses at the end of frame 1 and the bar starts on frame 3: 30 frames to full.
    EXPECT_NEAR(fullAt, 32, 1);
    EXPECT_NEAR(eng::Time::frameCount(), fullAt + 12, 1) << "0.2 s after the bar is full";
    EXPECT_EQ(eng::Application::targetFrameRate(), 45);
    h.Step();
    EXPECT_EQ(eng::Application::targetFrameRate(), 60) << "the main scene's quality setting took over";
}

TEST_F(StartupFixture, ReadyInterstitialIsAskedForOnceWhenTheBarPassesSixtyPercent) {
    eng::GameObject* ads = eng::GameObject::Create("Ads");
    auto* recorder = ads->AddComponent<RecordingAds>();
    eng::Object::DontDestroyOnLoad(ads);
    MobileAdsManager::Instance = recorder;

    h.LoadScene("LoadingScene");
    eng::Ref<eng::Image> bar = eng::FindObjectOfType<LoadingSceneManager>()->LoadingProgressBar;
    h.RunUntil([&] { return !recorder->requests.empty(); }, 2);
    ASSERT_EQ(recorder->requests.size(), 1u);
    EXPECT_EQ(recorder->requests[0], "");
    EXPECT_GE(bar->fillAmount(), 0.6f);
    EXPECT_TRUE(PlayerPrefsKey::IsShowAdsBefore);

    h.RunUntil([&] { return h.activeSceneName() == "MainScene"; }, 2);
    h.LoadScene("LoadingScene");  // a second visit in the same process
    h.RunUntil([&] { return h.activeSceneName() == "MainScene"; }, 2);
    EXPECT_EQ(recorder->requests.size(), 1u);
}

}  // namespace
}  // namespace cat

namespace cat {
namespace {

using test::StartupFixture;

// A scene that cannot be loaded ends the wait: the reason is shown under the bar.
TEST_F(StartupFixture, ASceneThatCannotBeLoadedIsShownUnderTheBar) {
    LoadingSceneManager::_sceneToLoad = "NoSuchScene";
    h.LoadScene("LoadingScene");
    h.Step(3);
    auto* loader = eng::FindObjectOfType<LoadingSceneManager>();
    ASSERT_NE(loader, nullptr);
    EXPECT_NE(loader->loadError().find("Scene 'NoSuchScene' couldn't be loaded"), std::string::npos)
        << loader->loadError();
    eng::GameObject* label = eng::GameObject::Find("Canvas/LoadError");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->GetComponent<eng::Text>(), nullptr);
    EXPECT_EQ(label->GetComponent<eng::Text>()->text, loader->loadError());
    EXPECT_EQ(h.activeSceneName(), "LoadingScene");
}

}  // namespace
}  // namespace cat
