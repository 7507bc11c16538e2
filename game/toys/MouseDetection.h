#pragma once
// A toy mouse running its path: the cat that touches it catches it. The path stops, the catch
// sound plays, the mouse disappears at once and its object goes 2 s later (the sound can end).
#include <vector>

#include "engine/anim/TweenPath.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace cat {

class MouseDetection : public eng::Behaviour {
    PAW_COMPONENT(MouseDetection)
    static constexpr float kGoneAfter = 2;

    eng::Ref<eng::AudioSource> AudioSet;
    eng::Ref<eng::TweenPath> PathSet;
    eng::Ref<eng::Collider> Col;
    std::vector<eng::Ref<eng::Renderer>> Ren;

    void VisitFields(eng::FieldVisitor& f) override;

protected:
    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace cat
