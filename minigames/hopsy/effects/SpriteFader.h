#pragma once
// The flat ring shown where the ball bounces: it lies down, grows from nothing to 1.5 while it
// fades out over 0.75 s, then returns to the pool (detached, inactive, colour restored).
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace Tidewell {

class SpriteFader : public eng::Behaviour {
    PAW_COMPONENT(SpriteFader)
    static constexpr float kFadeTime = 0.75f;
    static constexpr float kEndScale = 1.5f;

    eng::Ref<eng::MeshRenderer> spriteRenderer;  // its own object's when not set

    void VisitFields(eng::FieldVisitor& f) override { f("spriteRenderer", spriteRenderer); }

    void StartFade();

private:
    eng::Co CRFade();
};

}  // namespace Tidewell
