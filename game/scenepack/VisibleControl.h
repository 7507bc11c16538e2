#pragma once
// Sits on a wild animal's visible mesh and tells the animal when cameras stop and start seeing
// it. While the animal is switched off its mesh draws nothing and hears nothing, so the test
// goes on without it: an AnimalWatch object stands in for the mesh at its last place and wakes
// the animal when a camera sees that place again.
//
//   OnBecameInvisible (animal on): the animal enters Invisible
//   OnBecameVisible (animal on):   an animal on its way out goes back to Idle
//   first frame after Start:       a mesh no camera saw in the first frame counts as gone
//   KeepWatching:                  the animal is about to be switched off
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace cat::scenepack {

class AnimalsAI;
class AnimalWatch;

class VisibleControl : public eng::Behaviour {
    PAW_COMPONENT(VisibleControl)
    eng::Ref<AnimalsAI> AISet;

    void VisitFields(eng::FieldVisitor& f) override;

    void KeepWatching();
    // The stand-in was seen: the animal comes back.
    void WakeAnimal();

protected:
    void Start() override;
    void Update() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
    void OnDestroy() override;

private:
    bool AnimalOn() const;

    eng::Ref<eng::Renderer> m_mesh;
    eng::Ref<AnimalWatch> m_watch;
    int m_startFrame = -1;
    bool m_firstLookDone = false;
};

}  // namespace cat::scenepack
