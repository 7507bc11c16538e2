#pragma once
// A renderer's colour faded from what it is now to a target over a duration, one step per frame
// (start + clamp01(t/d)·(target − start)). Runs on the behaviour that starts it, so it ends when
// that object becomes inactive. FadeOutGrowing fades to clear while an object's scale grows
// linearly (the splash and ring effects).
#include "engine/core/Co.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Tidewell {

class ColorFade {
public:
    static eng::Co Run(eng::Ref<eng::Renderer> renderer, eng::Color target, float duration);
    // Alpha from the current colour's to 0 while grown's local scale goes from fromScale to toScale
    // (uniform); it ends at the clear colour and toScale.
    static eng::Co FadeOutGrowing(eng::Ref<eng::Renderer> renderer, eng::Ref<eng::Transform> grown, float duration,
                                  float fromScale, float toScale);
    static eng::Color Current(eng::Renderer* renderer);
    static void Set(eng::Renderer* renderer, const eng::Color& color);
};

}  // namespace Tidewell
