#include "engine/nav/OffMeshLink.h"

#include "engine/scene/Transform.h"

namespace eng {

void OffMeshLink::VisitFields(FieldVisitor& f) {
    f("startTransform", startTransform);
    f("endTransform", endTransform);
    f("localStart", localStart);
    f("localEnd", localEnd);
    f("biDirectional", biDirectional);
}

bool OffMeshLink::Endpoints(NavLink& out) const {
    out.start = startTransform ? startTransform->position() : transform().TransformPoint(localStart);
    out.end = endTransform ? endTransform->position() : transform().TransformPoint(localEnd);
    out.biDirectional = biDirectional;
    return (out.end - out.start).sqrMagnitude() > 1e-6f;
}

}  // namespace eng
