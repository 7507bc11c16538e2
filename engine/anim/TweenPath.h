#pragma once
// A path animation set in the scene: the object runs through wayPoints (world positions) in
// turn, back to where it started when closePath, for loops passes (-1: for ever).
//   OnEnable  starts it when autoPlay (once; a second enable resumes the same run)
//   Kill      stops it where the object stands; it does not start again
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/LoopType.h"
#include "engine/anim/Tween.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {

class TweenPath : public Behaviour {
    PAW_COMPONENT(TweenPath)

    std::vector<Vector3> wayPoints;
    float duration = 4;  // seconds per pass
    int loops = -1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    bool closePath = true;
    bool orientToPath = true;
    bool autoPlay = true;
    bool isPlaying = false;  // shown by the inspector

    void VisitFields(FieldVisitor& f) override;
    void Play();
    void Kill();

protected:
    void OnEnable() override;

private:
    Tween m_tween;
    bool m_started = false;
};

}  // namespace eng
