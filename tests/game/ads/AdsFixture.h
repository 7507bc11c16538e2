#pragma once
// A headless game with the ad manager on its own object and the simulated networks following a
// quick script: both networks up at once, every load answered a tenth of a second later, every
// ad running one second. Tests change the script before StartManager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/AdOverlay.h"
#include "engine/ads/AdScript.h"
#include "engine/ads/SimulatedAdNetworks.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"
#include "game/GameComponents.h"
#include "game/ads/MobileAdsManager.h"
#include "game/startup/PlayerPrefsKey.h"
#include "tests/support/GameHarness.h"

namespace cat::test {

class AdsWorld {
public:
    explicit AdsWorld(eng::test::HarnessOptions options = {}) : h((RegisterGameComponents(), options)) {
        script.primaryInit.delay = 0;
        script.videoInit.delay = 0;
        for (eng::ads::AdKindScript* kind : {&script.banner, &script.interstitial, &script.rewarded, &script.otherPlacements}) {
            kind->loadDelay = 0.1;
            kind->duration = 1;
        }
        m_loadedToken = h.app().scenes().sceneLoaded.Subscribe([this](eng::Scene& scene, eng::LoadSceneMode) {
            loads.push_back({scene.name(), eng::Time::frameCount()});
        });
    }
    ~AdsWorld() { h.app().scenes().sceneLoaded.Unsubscribe(m_loadedToken); }
    AdsWorld(const AdsWorld&) = delete;
    AdsWorld& operator=(const AdsWorld&) = delete;

    eng::ads::SimulatedAdNetworks& networks() { return eng::ads::SimulatedAdNetworks::Current(); }

    // The manager on a new object, with the networks on `script`.
    MobileAdsManager* StartManager() {
        networks().UseScript(script);
        eng::GameObject* go = h.Create("MobileAdsManager");
        manager = go->AddComponent<MobileAdsManager>();
        return manager;
    }
    // Started, and given time for every load to answer.
    MobileAdsManager* StartAndSettle() {
        StartManager();
        h.RunFor(0.5f);
        return manager;
    }

    // The next coin flip of the scene-change decision comes out as `side` (0 or 1).
    static void NextCoinIs(int side) {
        for (uint32_t seed = 1;; ++seed) {
            eng::Random::InitState(seed);
            if (eng::Random::Range(0, 2) == side) {
                eng::Random::InitState(seed);
                return;
            }
        }
    }

    // How many captured log lines read exactly `text`.
    static int Count(const std::string& text) {
        int n = 0;
        for (const auto& entry : eng::Log::Captured()) n += entry.text == text;
        return n;
    }
    // Runs until the ad on screen has closed (the quick script's ads run one second).
    void WatchToTheEnd() {
        ASSERT_TRUE(h.RunUntil([&] { return !networks().showing(); }, 5));
    }
    // Frames between now and the main scene's arrival: 1 for a load at once (it lands at the
    // end of the frame), 2 or more for a background load (it activates on a later frame).
    int FramesUntilMainScene() {
        int loadsBefore = LoadsOf("MainScene");
        for (int frames = 1; frames <= 120; ++frames) {
            h.Step();
            if (LoadsOf("MainScene") > loadsBefore) return frames;
        }
        return -1;
    }
    int LoadsOf(const std::string& scene) const {
        int n = 0;
        for (const auto& load : loads) n += load.scene == scene;
        return n;
    }

    struct Load {
        std::string scene;
        int frame;
    };

    eng::test::GameHarness h;
    eng::ads::AdScript script;
    MobileAdsManager* manager = nullptr;
    std::vector<Load> loads;

private:
    eng::EventToken m_loadedToken = 0;
};

class AdsFixture : public ::testing::Test, public AdsWorld {
protected:
    explicit AdsFixture(eng::test::HarnessOptions options = {}) : AdsWorld(options) {}
};

}  // namespace cat::test
