/*
 * Fades the screen when an "Animal" enters, then changes scene.
 */
#include "game/startup/UIChangeScene.h"

#include "engine/physics/Collider.h"
#include "game/startup/FadeIn.h"
#include "game/startup/SceneAds.h"

namespace cat {

void UIChangeScene::OnTriggerEnter(eng::Collider& other) {
    if (!other.CompareTag("Animal")) return;
    if (FadeIn::Instance) FadeIn::Instance->StartFadeIn(0.25f);
    std::string scene = SceneName;
    // The 0.3 s delay lets the 0.25 s fade finish first.
    Invoke([scene] { SceneAds::ChangeScene(scene); }, 0.3f);
}

}  // namespace cat
