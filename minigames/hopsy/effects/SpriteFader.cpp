/*
 * Runs one fade of a pooled ring and puts back what the fade changed, so the same object can be
 * used again.
 */
#include "minigames/hopsy/effects/SpriteFader.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "minigames/hopsy/platforms/ColorFade.h"

namespace Tidewell {

void SpriteFader::StartFade() {
    if (!spriteRenderer) spriteRenderer = GetComponent<eng::MeshRenderer>();
    transform().eulerAngles(eng::Vector3(90, 0, 0));
    StartCoroutine(CRFade());
}

eng::Co SpriteFader::CRFade() {
    // Read before the fade starts; afterwards the original colour would be gone.
    eng::Color start = ColorFade::Current(spriteRenderer.get());
    co_await ColorFade::FadeOutGrowing(spriteRenderer, &transform(), kFadeTime, 0.0f, kEndScale);
    transform().localScale(eng::Vector3::zero());
    ColorFade::Set(spriteRenderer.get(), start);
    transform().SetParent(nullptr);
    // Comes last because an inactive ring counts as free for reuse.
    gameObject().SetActive(false);
}

}  // namespace Tidewell
