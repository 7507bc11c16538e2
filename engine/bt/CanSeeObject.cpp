#include "engine/bt/CanSeeObject.h"

#include "engine/bt/BehaviourTree.h"
#include "engine/bt/Sight.h"

namespace eng::bt {

void CanSeeObject::VisitFields(FieldVisitor& f) {
    f("usePhysics2D", usePhysics2D);
    f("targetObject", targetObject);
    f("targetObjects", targetObjects);
    f("targetTag", targetTag);
    f("objectLayerMask", objectLayerMask);
    f("maxCollisionCount", maxCollisionCount);
    f("ignoreLayerMask", ignoreLayerMask);
    f("fieldOfViewAngle", fieldOfViewAngle);
    f("viewDistance", viewDistance);
    f("offset", offset);
    f("targetOffset", targetOffset);
    f("angleOffset2D", angleOffset2D);
    f("useTargetBone", useTargetBone);
    f("targetBone", targetBone);
    f("returnedObject", returnedObject);
}

void CanSeeObject::OnReset() {
    usePhysics2D = false;
    targetObject = Ref<GameObject>();
    targetObjects = std::vector<Ref<GameObject>>();
    targetTag = std::string();
    objectLayerMask = 0;
    maxCollisionCount = 200;
    ignoreLayerMask = 1 << 2;
    fieldOfViewAngle = 90;
    viewDistance = 1000;
    offset = Vector3();
    targetOffset = Vector3();
    angleOffset2D = 0;
    useTargetBone = false;
    targetBone = std::string();
    returnedObject = Ref<GameObject>();
}

SightQuery CanSeeObject::Query() const {
    SightQuery q;
    q.fieldOfViewAngle = fieldOfViewAngle;
    q.viewDistance = viewDistance;
    q.offset = offset;
    q.targetOffset = targetOffset;
    q.targetBone = useTargetBone ? targetBone.Value() : std::string();
    q.ignoreLayerMask = ignoreLayerMask;
    q.usePhysics2D = usePhysics2D;
    q.angleOffset2D = angleOffset2D;
    return q;
}

GameObject* CanSeeObject::Look() {
    SightQuery q = Query();
    SightCache& cache = Owner().sightCache();
    if (!targetObjects.Value().empty()) return Sight::WithinSight(transform(), q, targetObjects.Value(), cache);
    if (targetObject.Value()) return Sight::WithinSight(transform(), q, targetObject.Value().get(), cache);
    if (targetTag.Value().empty())
        return Sight::WithinSightOfLayer(transform(), q, objectLayerMask, maxCollisionCount, m_candidates, cache);
    return Sight::WithinSightOfTag(transform(), q, targetTag.Value(), cache);
}

TaskStatus CanSeeObject::OnUpdate() {
    GameObject* seen = Look();
    returnedObject = Ref<GameObject>(seen);
    return seen ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace eng::bt
