#pragma once
// Pins this object to another one's position on each physics step (the rotation stays its own),
// so a camera rig or an effect keeps up with the cat without being its child.
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace cat {

class FollowTarget : public eng::Behaviour {
    PAW_COMPONENT(FollowTarget)
    eng::Ref<eng::Transform> Target;
    eng::Ref<eng::Transform> Trans;  // its own placement, taken at start

    void VisitFields(eng::FieldVisitor& f) override;

protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace cat
