#pragma once
// A ceiling of spikes that drops once: the first time the cat walks under it ("Enable" and its
// sound); ten seconds later the trap takes itself away.
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"

namespace cat::scenepack {

class SpikesCeiling : public eng::Behaviour {
    PAW_COMPONENT(SpikesCeiling)
    static constexpr float kRemoveAfter = 10;

    eng::Ref<eng::Animator> SpikesCeilingAnimator;
    bool On = true;

    void VisitFields(eng::FieldVisitor& f) override;

protected:
    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace cat::scenepack
