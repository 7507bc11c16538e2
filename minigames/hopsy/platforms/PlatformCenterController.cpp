/*
 * Takes one hit per activation of the platform: the hit turns the collider off and starts the
 * fade, and OnDisable undoes the changes to collider, alpha and scale before the pool reuses the
 * platform.
 */
#include "minigames/hopsy/platforms/PlatformCenterController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "minigames/hopsy/effects/EffectManager.h"
#include "minigames/hopsy/platforms/ColorFade.h"

namespace Tidewell {

void PlatformCenterController::VisitFields(eng::FieldVisitor& f) {
    f("meshRenderer", meshRenderer);
    f("meshCollider", meshCollider);
}

void PlatformCenterController::Fetch() {
    if (!meshRenderer) meshRenderer = GetComponent<eng::MeshRenderer>();
    if (!meshCollider) meshCollider = GetComponent<eng::Collider>();
}

void PlatformCenterController::HandleCollidePlayer() {
    Fetch();
    // PlayerController::Land can run again a frame later, before the ball touches the platform,
    // and must not find this centre a second time.
    if (meshCollider) meshCollider->enabled(false);
    if (EffectManager::Instance) EffectManager::Instance->PlayColorSplashEffect(transform().position());
    StartCoroutine(CRFadeOut());
}

eng::Co PlatformCenterController::CRFadeOut() {
    // After 0.25 s of the 0.5 s, alpha is half its starting value and the scale is 1.5.
    return ColorFade::FadeOutGrowing(meshRenderer, &transform(), kFadeTime, 1.0f, 2.0f);
}

// Retired with its platform: ready to be scored again when the pool hands the platform out.
void PlatformCenterController::OnDisable() {
    Fetch();
    if (meshCollider) meshCollider->enabled(true);
    eng::Color color = ColorFade::Current(meshRenderer.get());
    color.a = 1;
    ColorFade::Set(meshRenderer.get(), color);
    transform().localScale(eng::Vector3::one());
}

}  // namespace Tidewell
