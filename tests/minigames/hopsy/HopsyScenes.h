#pragma once
// The hopping game's scenes in a headless App, the way a player meets them: the services, the
// panels and the app's ad manager come with the first scene, on simulated networks that answer
// every load a tenth of a second later and run each ad for a second.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/ads/AdScript.h"
#include "engine/ads/SimulatedAdNetworks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsComponents.h"
#include "minigames/hopsy/HopsyComponents.h"
#include "minigames/hopsy/services/ServicesManager.h"
#include "minigames/hopsy/views/ViewManager.h"
#include "tests/support/GameHarness.h"

namespace Tidewell::test {

class HopsyScenes : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        cat::RegisterAdsComponents();
        RegisterHopsyComponents();
    }

    HopsyScenes() {
        for (eng::ads::AdKindScript* kind : {&script.banner, &script.interstitial, &script.rewarded, &script.videoBanner,
                                             &script.otherPlacements}) {
            kind->loadDelay = 0.1;
            kind->duration = 1;
        }
        script.primaryInit.delay = 0;
        script.videoInit.delay = 0;
    }

    eng::test::GameHarness h;
    eng::ads::AdScript script;

    // Loads a scene of the game on the networks' script and lets the ads load.
    void Open(const std::string& scene, float settle = 0.5f) {
        eng::ads::SimulatedAdNetworks::Current().UseScript(script);
        h.LoadScene(scene);
        h.RunFor(settle);
    }
    // Runs until the named scene is the active one (a load through the loading scene).
    bool ArriveAt(const std::string& scene, float timeout = 5) {
        return h.RunUntil([&] { return h.activeSceneName() == scene; }, timeout);
    }

    // An object by its path from a root, active or not.
    static eng::GameObject* Lookup(const std::string& path) {
        auto slash = path.find('/');
        eng::GameObject* root = eng::GameObject::Find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        eng::Transform* found = root->transform().Find(path.substr(slash + 1));
        return found ? &found->gameObject() : nullptr;
    }
    static eng::GameObject& Object(const std::string& path) {
        eng::GameObject* object = Lookup(path);
        if (!object) throw std::runtime_error("no object " + path);
        return *object;
    }
    template <class T>
    static T& Get(const std::string& path) {
        T* component = Object(path).GetComponent<T>();
        if (!component) throw std::runtime_error("no such component on " + path);
        return *component;
    }
    static void Press(const std::string& path) { Get<eng::Button>(path).Press(); }
    static std::string TextOf(const std::string& path) { return Get<eng::Text>(path).text; }
    static bool Shown(const std::string& path) {
        eng::GameObject* object = Lookup(path);
        return object && object->activeInHierarchy();
    }
    static ServicesManager& Services() { return *ServicesManager::Instance; }
    static int Wallet() { return Services().CoinManager()->TotalCoins(); }
};

}  // namespace Tidewell::test
