#include "minigames/hopsy/platforms/PlatformCenterController.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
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
    if (meshCollider) meshCollider->enabled(false);
    if (EffectManager::Instance) EffectManager::Instance->PlayColorSplashEffect(transform().position());
    StartCoroutine(CRFadeOut());
}

eng::Co PlatformCenterController::CRFadeOut() {
    eng::Color start = ColorFade::Current(meshRenderer.get());
    eng::Color clear = start;
    clear.a = 0;
    float t = 0;
    while (true) {
        t += eng::Time::deltaTime();
        float f = eng::Mathf::Clamp01(t / kFadeTime);
        ColorFade::Set(meshRenderer.get(), start + (clear - start) * f);
        transform().localScale(eng::Vector3::one() * (1.0f + f));
        if (f >= 1.0f) co_return;
        co_await eng::Wait::NextFrame();
    }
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
