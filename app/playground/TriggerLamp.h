#pragma once
// A trigger zone that lights up while something is inside it: the lamp renderer takes litColor
// while at least one collider is in the zone, idleColor otherwise, and the bool parameter "Lit"
// of the watcher animator (if any) follows. Colliders that are
// destroyed or switched off inside the zone stop counting even if no exit reached the lamp.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace app {

class TriggerLamp : public eng::Behaviour {
    PAW_COMPONENT(TriggerLamp)
public:
    eng::Ref<eng::Renderer> lamp;  // the zone's own renderer when unset
    eng::Ref<eng::Animator> watcher;
    eng::Color idleColor{0.25f, 0.45f, 0.6f, 0.35f};
    eng::Color litColor{1.0f, 0.8f, 0.2f, 0.6f};
    // Read back by --dump: how many colliders are inside, and how many times it lit up.
    int32_t inside = 0;
    int32_t timesLit = 0;

    void VisitFields(eng::FieldVisitor& f) override;
    bool lit() const { return inside > 0; }

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

private:
    void Recount();
    void Show();

    std::vector<eng::Ref<eng::Collider>> m_inside;
    bool m_shownLit = false;
};

}  // namespace app
