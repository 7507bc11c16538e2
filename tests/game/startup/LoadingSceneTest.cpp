#include "game/startup/LoadingSceneManager.h"

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/ads/AdScript.h"
#include "engine/ads/SimulatedAdNetworks.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/ads/MobileAdsManager.h"
#include "game/startup/PlayerPrefsKey.h"
#include "tests/game/startup/StartupFixture.h"

namespace cat {
namespace {

using test::StartupFixture;

TEST(LoadingApproach, MovesTowardsTheTargetWithoutOvershooting) {
    struct Case {
        float from, to, amount, expected;
    };
    // The step works in both directions and stops at the target: 0.9 + 0.25 would be 1.15 and
    // gives 1, and 0.1 - 0.3 would be -0.2 and gives 0. A start equal to the target stays put.
    const Case cases[] = {{0, 1, 0.25f, 0.25f}, {0.9f, 1, 0.25f, 1}, {1, 0, 0.3f, 0.7f}, {0.1f, 0, 0.3f, 0}, {0.5f, 0.5f, 1, 0.5f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(LoadingSceneManager::Approach(c.from, c.to, c.amount), c.expected);
}

TEST_F(StartupFixture, BarFillsInHalfASecondThenTheMainSceneFollowsAFifthOfASecondLater) {
    h.LoadScene("LoadingScene");
    auto* loader = eng::FindObjectOfType<LoadingSceneManager>();
    ASSERT_NE(loader, nullptr);
    ASSERT_TRUE(loader->LoadingProgressBar);
    // A reference rather than a raw pointer, because the bar goes away with its scene during a
    // Step. The loop tests it before reading the fill.
    eng::Ref<eng::Image> bar = loader->LoadingProgressBar;
    float previous = 0;
    int fullAt = -1;
    // The limit of 120 frames, two seconds at 60 a second, makes a stuck load fail at the scene
    // name check below instead of looping forever.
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
    // At 60 frames a second 0.2 s is 12 frames; one frame of slack absorbs rounding.
    EXPECT_NEAR(eng::Time::frameCount(), fullAt + 12, 1) << "0.2 s after the bar is full";
    EXPECT_EQ(eng::Application::targetFrameRate(), 45);
    h.Step();
    EXPECT_EQ(eng::Application::targetFrameRate(), 60) << "the main scene's quality setting took over";
}

TEST_F(StartupFixture, AReadyInterstitialIsShownOnceWhenTheBarPassesSixtyPercentAndTheLoadGoesOnBehindIt) {
    eng::ads::AdScript script;
    script.primaryInit.delay = 0;
    script.interstitial.loadDelay = 0;
    script.otherPlacements.fill = 0;  // the interstitial is the only ad there is
    eng::ads::SimulatedAdNetworks::Current().UseScript(script);
    eng::GameObject* ads = eng::GameObject::Create("Ads");
    ads->AddComponent<MobileAdsManager>();
    // With both delays at 0, two frames are enough for the network to start and the interstitial
    // to load.
    h.Step(2);
    ASSERT_TRUE(MobileAdsManager::Instance && MobileAdsManager::Instance->IsInterstitialReady());
    PlayerPrefsKey::SceneChangeTimes = 1;  // counters that let an ad through

    h.LoadScene("LoadingScene");
    eng::Ref<eng::Image> bar = eng::FindObjectOfType<LoadingSceneManager>()->LoadingProgressBar;
    float fillWhenAsked = -1;
    ASSERT_TRUE(h.RunUntil([&] {
        // The condition runs repeatedly while frames pass, so the fill is stored the first time
        // the flag is seen and then kept. The bar grows by about 1/30 a frame, so the first value
        // past 0.6 is still well under 0.7.
        if (fillWhenAsked < 0 && PlayerPrefsKey::IsShowAdsBefore) fillWhenAsked = bar->fillAmount();
        return eng::ads::SimulatedAdNetworks::Current().showing();
    }, 2));
    EXPECT_GE(fillWhenAsked, 0.6f);
    EXPECT_LT(fillWhenAsked, 0.7f) << "asked as soon as the bar passed 60 %";
    EXPECT_TRUE(h.RunUntil([&] { return h.activeSceneName() == "MainScene"; }, 2)) << "the load goes on behind the ad";

    // The first ad has to close and another has to load before the second visit. With the counter
    // set again below, neither a missing ad nor the counter can explain why no second one opens.
    h.RunUntil([&] { return !eng::ads::SimulatedAdNetworks::Current().showing(); }, 10);
    h.RunFor(1);  // the next interstitial loads
    PlayerPrefsKey::SceneChangeTimes = 1;
    h.LoadScene("LoadingScene");  // a second visit in the same process
    h.RunUntil([&] { return h.activeSceneName() == "MainScene"; }, 2);
    int opened = 0;
    // Each comparison adds 1 or 0, so this counts the openings over both visits.
    for (const auto& entry : eng::Log::Captured()) opened += entry.text == "Interstitial ad opening.";
    EXPECT_EQ(opened, 1);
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
    eng::GameObject* label = eng::GameObject::Find("Canvas/SafeArea/Centre/LoadError");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->GetComponent<eng::Text>(), nullptr);
    EXPECT_EQ(label->GetComponent<eng::Text>()->text, loader->loadError());
    EXPECT_EQ(h.activeSceneName(), "LoadingScene");
}

}  // namespace
}  // namespace cat
