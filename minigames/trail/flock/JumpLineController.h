#pragma once
// The trail of one turn: a line through the leader's landing points that fades out and goes.
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"

namespace Brooktail {

class JumpLineController : public eng::Behaviour {
    PAW_COMPONENT(JumpLineController)

    eng::Ref<eng::LineRenderer> lineRenderer;
    float fadeOutDuration = 1.5f;

    void VisitFields(eng::FieldVisitor& f) override;
    void AddPosition(const eng::Vector3& worldPos);
    void FadeOut();
    bool IsFading() const { return fading; }

private:
    eng::Co CRFadeOut();
    bool fading = false;
};

}  // namespace Brooktail
