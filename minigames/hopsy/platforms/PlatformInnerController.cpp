/*
 * Colours the inner part of a platform, at once or by a fade that runs on this object, apart from
 * the body's fade.
 */
#include "minigames/hopsy/platforms/PlatformInnerController.h"

#include "engine/scene/GameObject.h"
#include "minigames/hopsy/platforms/ColorFade.h"

namespace Tidewell {

eng::MeshRenderer* PlatformInnerController::Renderer() {
    // Looked up again on each call until one is found.
    if (!meshRenderer) meshRenderer = GetComponent<eng::MeshRenderer>();
    return meshRenderer.get();
}

void PlatformInnerController::SetColor(const eng::Color& color) { ColorFade::Set(Renderer(), color); }

void PlatformInnerController::ChangeColor(const eng::Color& color) {
    if (Renderer()) StartCoroutine(ColorFade::Run(eng::Ref<eng::Renderer>(Renderer()), color, kFadeTime));
}

}  // namespace Tidewell
