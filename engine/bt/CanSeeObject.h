#pragma once
// Succeeds when the tree's object sees a target, storing it in `returnedObject` (none when
// nothing is seen). What is looked for, by the first input that applies: a non-empty
// `targetObjects` list; else `targetObject`; else, with an empty `targetTag`, every collider of
// `objectLayerMask` within reach (at most `maxCollisionCount` of them); else every object
// carrying `targetTag`. How it looks: see Sight. With `useTargetBone`, `targetBone` names the
// bone aimed at.
#include <cstdint>
#include <vector>

#include "engine/bt/Conditional.h"
#include "engine/bt/SharedTypes.h"
#include "engine/bt/SightQuery.h"

namespace eng {
class Collider;
}

namespace eng::bt {

class CanSeeObject : public Conditional {
    PAW_TASK(CanSeeObject)
    bool usePhysics2D = false;
    SharedGameObject targetObject;
    SharedGameObjectList targetObjects;
    SharedString targetTag;
    int32_t objectLayerMask = 0;
    int32_t maxCollisionCount = 200;
    int32_t ignoreLayerMask = 1 << 2;
    SharedFloat fieldOfViewAngle = 90;
    SharedFloat viewDistance = 1000;
    SharedVector3 offset;
    SharedVector3 targetOffset;
    SharedFloat angleOffset2D = 0;
    SharedBool useTargetBone = false;
    SharedString targetBone;
    SharedGameObject returnedObject;

    void VisitFields(FieldVisitor& f) override;
    void OnReset() override;
    TaskStatus OnUpdate() override;

    // The query the inputs describe now.
    SightQuery Query() const;
    // The object found by the first input that applies (see above), or nullptr.
    GameObject* Look();

private:
    std::vector<Collider*> m_candidates;
};

}  // namespace eng::bt
