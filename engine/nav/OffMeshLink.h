#pragma once
// A jump link: agents may leave the mesh at one end and land at the other on an arc (a gap, a
// ledge, a sofa). One-way links lead from start to end only. The ends are the positions of
// startTransform and endTransform, or, when one is unset, localStart / localEnd in this
// object's space. Links are baked into the scene's navigation mesh with its surfaces.
#include "engine/math/Vector3.h"
#include "engine/nav/NavGeometry.h"
#include "engine/scene/Component.h"

namespace eng {

class Transform;

class OffMeshLink : public Behaviour {
    PAW_COMPONENT(OffMeshLink)
public:
    Ref<Transform> startTransform;
    Ref<Transform> endTransform;
    Vector3 localStart;
    Vector3 localEnd{0, 0, 1};
    bool biDirectional = true;

    void VisitFields(FieldVisitor& f) override;
    // The link's world ends.
    bool Endpoints(NavLink& out) const;
};

}  // namespace eng
