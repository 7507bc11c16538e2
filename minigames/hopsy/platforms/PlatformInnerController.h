#pragma once
// The inner coloured part of a platform.
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace Tidewell {

class PlatformInnerController : public eng::Behaviour {
    PAW_COMPONENT(PlatformInnerController)
    static constexpr float kFadeTime = 0.25f;

    eng::Ref<eng::MeshRenderer> meshRenderer;  // its own object's when not set

    void VisitFields(eng::FieldVisitor& f) override { f("meshRenderer", meshRenderer); }

    void SetColor(const eng::Color& color);
    void ChangeColor(const eng::Color& color);

private:
    eng::MeshRenderer* Renderer();
};

}  // namespace Tidewell
