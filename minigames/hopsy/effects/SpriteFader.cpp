#include "minigames/hopsy/effects/SpriteFader.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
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
    eng::Color start = ColorFade::Current(spriteRenderer.get());
    eng::Color clear = start;
    clear.a = 0;
    float t = 0;
    while (true) {
        t += eng::Time::deltaTime();
        float f = eng::Mathf::Clamp01(t / kFadeTime);
        ColorFade::Set(spriteRenderer.get(), start + (clear - start) * f);
        transform().localScale(eng::Vector3::one() * (kEndScale * f));
        if (f >= 1.0f) break;
        co_await eng::Wait::NextFrame();
    }
    transform().localScale(eng::Vector3::zero());
    ColorFade::Set(spriteRenderer.get(), start);
    transform().SetParent(nullptr);
    gameObject().SetActive(false);
}

}  // namespace Tidewell
