#pragma once
// A renderer's colour faded from what it is now to a target over a duration, one step per frame
// (start + clamp01(t/d)·(target − start)). Runs on the behaviour that starts it, so it ends when
// that object becomes inactive.
#include "engine/core/Co.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"

namespace Tidewell {

class ColorFade {
public:
    static eng::Co Run(eng::Ref<eng::Renderer> renderer, eng::Color target, float duration);
    static eng::Color Current(eng::Renderer* renderer);
    static void Set(eng::Renderer* renderer, const eng::Color& color);
};

}  // namespace Tidewell
