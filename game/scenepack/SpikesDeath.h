#pragma once
// A floor of spikes: every time the cat steps on it the screen fades, the cat starts again at
// `Spawn`, and the screen clears.
//
//   OnTriggerEnter (tagged "Animal"): fade 0.25 s → 0.5 s → the cat at Spawn → 0.5 s → clear 0.25 s
#include "engine/core/Co.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace cat::scenepack {

class SpikesDeath : public eng::Behaviour {
    PAW_COMPONENT(SpikesDeath)
    static constexpr float kFade = 0.25f;
    static constexpr float kHold = 0.5f;

    eng::Ref<eng::Transform> Spawn;  // where the cat starts again

    void VisitFields(eng::FieldVisitor& f) override { f("Spawn", Spawn); }

protected:
    void OnTriggerEnter(eng::Collider& other) override;

private:
    eng::Co Restart(eng::Ref<eng::Transform> cat);
};

}  // namespace cat::scenepack
