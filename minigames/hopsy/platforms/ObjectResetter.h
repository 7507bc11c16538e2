#pragma once
// The platform recycler: a box below the view (a child of the camera, so it rises with it). The
// first platform found in it is retired to the pool and replaced by the next planned one; at most
// one per frame.
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Tidewell {

class ObjectResetter : public eng::Behaviour {
    PAW_COMPONENT(ObjectResetter)
    int32_t platformLayer = 0;
    eng::Ref<eng::GameObject> currentPlatform;
    eng::Vector3 halfExtents{50, 5, 50};

    void VisitFields(eng::FieldVisitor& f) override;

protected:
    void Update() override;
};

}  // namespace Tidewell
