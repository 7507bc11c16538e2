#include "engine/anim/TweenPath.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

void TweenPath::VisitFields(FieldVisitor& f) {
    f("wayPoints", wayPoints);
    f("duration", duration);
    f("loops", loops);
    f("loopType", loopType);
    f("ease", ease);
    f("closePath", closePath);
    f("orientToPath", orientToPath);
    f("autoPlay", autoPlay);
    f("isPlaying", isPlaying);
}

void TweenPath::OnEnable() {
    if (autoPlay && !m_started) Play();
}

void TweenPath::Play() {
    Kill();
    m_started = true;
    std::vector<Vector3> points = wayPoints;
    if (closePath) points.push_back(transform().position());
    Ref<TweenPath> self(this);
    m_tween = Tween::Path(transform(), std::move(points), duration, orientToPath)
                  .SetEase(ease)
                  .SetLoops(loops, loopType)
                  .OnComplete([self] {
                      if (self) self->isPlaying = false;
                  });
    isPlaying = true;
}

void TweenPath::Kill() {
    m_tween.Kill();
    isPlaying = false;
}

}  // namespace eng
