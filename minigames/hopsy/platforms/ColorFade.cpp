/*
 * Changes a renderer's colour through its material. Without a renderer or material, Current
 * answers white and Set does nothing. Both coroutines read the starting colour once and work out
 * every frame from it and the elapsed time, so rounding does not build up.
 */
#include "minigames/hopsy/platforms/ColorFade.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"

namespace Tidewell {

eng::Color ColorFade::Current(eng::Renderer* renderer) {
    eng::Material* material = renderer ? renderer->material() : nullptr;
    return material ? material->color : eng::Color::white();
}

void ColorFade::Set(eng::Renderer* renderer, const eng::Color& color) {
    if (eng::Material* material = renderer ? renderer->material() : nullptr) material->color = color;
}

eng::Co ColorFade::Run(eng::Ref<eng::Renderer> renderer, eng::Color target, float duration) {
    eng::Color start = Current(renderer.get());
    float t = 0;
    while (renderer) {
        t += eng::Time::deltaTime();
        // A duration of 0 or less gives 1 at once: the target is set on the first pass and nothing
        // is divided by zero.
        float f = duration > 0 ? eng::Mathf::Clamp01(t / duration) : 1.0f;
        Set(renderer.get(), start + (target - start) * f);
        if (f >= 1.0f) co_return;
        co_await eng::Wait::NextFrame();
    }
}

eng::Co ColorFade::FadeOutGrowing(eng::Ref<eng::Renderer> renderer, eng::Ref<eng::Transform> grown, float duration,
                                  float fromScale, float toScale) {
    eng::Color start = Current(renderer.get());
    eng::Color clear = start;
    clear.a = 0;
    float t = 0;
    // Unlike Run, this does not stop when the renderer is gone, so the scale still reaches
    // toScale.
    while (true) {
        t += eng::Time::deltaTime();
        float f = duration > 0 ? eng::Mathf::Clamp01(t / duration) : 1.0f;
        Set(renderer.get(), start + (clear - start) * f);
        if (grown) grown->localScale(eng::Vector3::one() * (fromScale + (toScale - fromScale) * f));
        if (f >= 1.0f) co_return;
        co_await eng::Wait::NextFrame();
    }
}

}  // namespace Tidewell
