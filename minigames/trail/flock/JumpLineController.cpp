/*
 * Collects points into a line renderer, then fades both end colours to transparent over several
 * frames and destroys the object. A second FadeOut call is ignored, so one coroutine does the
 * fading.
 */
#include "minigames/trail/flock/JumpLineController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace Brooktail {

void JumpLineController::VisitFields(eng::FieldVisitor& f) {
    f("lineRenderer", lineRenderer);
    f("fadeOutDuration", fadeOutDuration);
}

void JumpLineController::AddPosition(const eng::Vector3& worldPos) {
    if (!lineRenderer) lineRenderer = GetComponent<eng::LineRenderer>();
    if (lineRenderer) lineRenderer->positions.push_back(worldPos);
}

void JumpLineController::FadeOut() {
    if (fading) return;
    fading = true;
    StartCoroutine(CRFadeOut());
}

eng::Co JumpLineController::CRFadeOut() {
    if (!lineRenderer) lineRenderer = GetComponent<eng::LineRenderer>();
    // Each frame scales these original alphas; scaling the current ones would compound the fade.
    eng::Color start = lineRenderer ? lineRenderer->startColor : eng::Color{};
    eng::Color end = lineRenderer ? lineRenderer->endColor : eng::Color{};
    float t = 0;
    // A zero duration skips the loop and destroys the object straight away.
    while (t < fadeOutDuration) {
        t += eng::Time::deltaTime();
        // At 0.75 s of 1.5 s, keep is 0.5.
        float keep = 1 - std::min(1.0f, fadeOutDuration > 0 ? t / fadeOutDuration : 1.0f);
        if (lineRenderer) {
            lineRenderer->startColor = {start.r, start.g, start.b, start.a * keep};
            lineRenderer->endColor = {end.r, end.g, end.b, end.a * keep};
        }
        co_await eng::Wait::NextFrame();
    }
    eng::Object::Destroy(&gameObject());
}

}  // namespace Brooktail
