#include "game/startup/UIChangeScene.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/MobileAdsManager.h"
#include "game/startup/FadeIn.h"

namespace cat {

void UIChangeScene::OnTriggerEnter(eng::Collider& other) {
    if (!other.CompareTag("Animal")) return;
    if (FadeIn::Instance) FadeIn::Instance->StartFadeIn(0.25f);
    std::string scene = SceneName;
    Invoke(
        [scene] {
            if (MobileAdsManager::Instance)
                MobileAdsManager::Instance->ShowInterstitialAds(scene);
            else
                eng::SceneManager::LoadSceneAsync(scene);
        },
        0.3f);
}

}  // namespace cat
